// SPDX-License-Identifier: GPL-3.0-or-later
// What a first visit to the site downloads, compressed with gzip -9: the program (its script and
// module) and the page (its HTML, its modules and style). The browser test holds it to the aim and
// `make web-measure` reports it.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// The aim for a first visit, in bytes of gzip.
const FIRST_VISIT_AIM = 200 * 1024;

const PROGRAM = ['vexlo.js', 'vexlo.wasm'];

// The page's own files: its HTML, every script of the site but the program and the service worker,
// and the style.
function pageFiles(siteDir) {
  const modules = fs.readdirSync(siteDir)
    .filter((name) => name.endsWith('.js') && !['vexlo.js', 'sw.js'].includes(name));
  return ['index.html', ...modules.sort(), 'vexlo.css'];
}

function gzipSize(siteDir, names) {
  return names.reduce((sum, name) => {
    const data = fs.readFileSync(path.join(siteDir, name));
    return sum + zlib.gzipSync(data, { level: 9 }).length;
  }, 0);
}

function firstVisitSize(siteDir) {
  return gzipSize(siteDir, [...PROGRAM, ...pageFiles(siteDir)]);
}

const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';

module.exports = { FIRST_VISIT_AIM, PROGRAM, pageFiles, gzipSize, firstVisitSize, kb };
