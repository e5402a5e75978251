// SPDX-License-Identifier: GPL-3.0-or-later
// The board: a canvas the size of the game's surface, shown at the largest whole scale that fits
// the window, into which each rectangle the game reports changed is drawn.

export const canvas = document.getElementById('board');
const context = canvas.getContext('2d', { alpha: false });
const menubar = document.getElementById('menubar');

let picture = null; // ImageData over the module's RGBA copy of the surface

// The surface's size in pixels is the canvas's: the markup's until the module says its own.
export function takeSurfaceSize(width, height) {
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
}

// The largest whole number of device pixels per surface pixel that fits the window (at least
// one), so every surface pixel is a square of whole device pixels.
export function fitCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const menuHeight = menubar.getBoundingClientRect().height;
  // The layout viewport's own size: a phone widens innerWidth to a picture wider than its
  // screen, and would keep it that wide.
  const room = document.documentElement;
  const across = Math.floor((room.clientWidth * ratio) / canvas.width);
  const down = Math.floor(((room.clientHeight - menuHeight) * ratio) / canvas.height);
  const scale = Math.max(1, Math.min(across, down));
  canvas.style.width = (canvas.width * scale) / ratio + 'px';
  canvas.style.height = (canvas.height * scale) / ratio + 'px';
}
window.addEventListener('resize', fitCanvas);

// A point of the page in surface pixels; outside the canvas it lies outside the surface, as a
// button released off the desktop's view is reported there.
export function surfacePoint(clientX, clientY) {
  const r = canvas.getBoundingClientRect();
  return {
    x: Math.floor(((clientX - r.left) * canvas.width) / r.width),
    y: Math.floor(((clientY - r.top) * canvas.height) / r.height),
  };
}

// Draws one changed rectangle of the surface. `surfaceBytes(length)` views the module's RGBA
// copy of the surface; it is asked only the first time, as that buffer stays where it is (the
// module's memory never grows).
export function drawPicture(x, y, w, h, surfaceBytes) {
  const first = !picture;
  if (first) {
    picture = new ImageData(surfaceBytes(canvas.width * canvas.height * 4), canvas.width,
                            canvas.height);
  }
  context.putImageData(picture, 0, 0, x, y, w, h);
  if (first) {
    performance.mark('vexlo-first-picture');
  }
}
