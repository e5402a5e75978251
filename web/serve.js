// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the static site on 127.0.0.1 for playing and for the browser test.
//   node web/serve.js SITE_DIR [PORT]     (port 0 or none: any free port)
// Prints the address once it listens. Only files inside SITE_DIR are served.
'use strict';

const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

function serve(siteDir, port) {
  const root = path.resolve(siteDir);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) {
      name += 'index.html';
    }
    const file = path.resolve(root, '.' + name);
    if (!file.startsWith(root + path.sep) || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(404).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': data.length,
        'Cache-Control': 'no-cache',
      });
      response.end(request.method === 'HEAD' ? undefined : data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [siteDir, port] = process.argv.slice(2);
  if (!siteDir || !fs.existsSync(path.join(siteDir, 'index.html'))) {
    console.error('usage: node web/serve.js SITE_DIR [PORT] (SITE_DIR must hold index.html; run make web)');
    process.exit(2);
  }
  serve(siteDir, Number(port || 8080)).then((server) => {
    console.log(`Vexlo is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
  }, (error) => {
    console.error(`cannot serve on 127.0.0.1:${port || 8080}: ${error.message}`);
    process.exit(1);
  });
}
