// SPDX-License-Identifier: GPL-3.0-or-later
// The board: a canvas the size of the game's surface, shown at the largest size that fits the
// window, into which each rectangle the game reports changed is drawn, and over it a clear one
// of the same size into which the keyboard's cursor is drawn as the game gives it.

export const canvas = document.getElementById('board');
const context = canvas.getContext('2d', { alpha: false });
const cursorCanvas = document.getElementById('cursor');
const cursorContext = cursorCanvas.getContext('2d');
const menubar = document.getElementById('menubar');

let picture = null; // ImageData over the module's RGBA copy of the surface

// The surface's size in pixels is the canvas's: the markup's until the module says its own.
export function takeSurfaceSize(width, height) {
  for (const c of [canvas, cursorCanvas]) {
    if (c.width !== width || c.height !== height) {
      c.width = width;
      c.height = height;
    }
  }
}

// The room the board may take: the layout viewport less the menu bar and the lines around the
// picture. A phone widens innerWidth to a picture wider than its screen, and would keep it that
// wide, so the document element's own size is the room.
function room() {
  const page = document.documentElement;
  let besides = menubar.getBoundingClientRect().height;
  for (const line of document.querySelectorAll('.beside-board')) {
    besides += line.getBoundingClientRect().height;
  }
  return { width: page.clientWidth, height: Math.max(0, page.clientHeight - besides) };
}

// The picture's size in device pixels: the largest whole number of device pixels per surface
// pixel when that fills nearly the room (90 %) across or down, so every surface pixel is a
// square of whole device pixels; else the largest size that fits, sampled nearest-neighbour
// (a phone's screen is rarely a whole multiple of the picture, and a small one needs every
// pixel for squares a finger can hit).
export function fittedSize(roomWidth, roomHeight, ratio, width, height) {
  const across = Math.floor(roomWidth * ratio);
  const down = Math.floor(roomHeight * ratio);
  const whole = Math.floor(Math.min(across / width, down / height));
  if (whole >= 1 && (width * whole >= 0.9 * across || height * whole >= 0.9 * down)) {
    return { width: width * whole, height: height * whole };
  }
  if (across * height <= down * width) {
    return { width: across, height: Math.round((across * height) / width) };
  }
  return { width: Math.round((down * width) / height), height: down };
}

export function fitCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const { width, height } = room();
  const size = fittedSize(width, height, ratio, canvas.width, canvas.height);
  for (const c of [canvas, cursorCanvas]) {
    c.style.width = size.width / ratio + 'px';
    c.style.height = size.height / ratio + 'px';
  }
}
window.addEventListener('resize', fitCanvas);
// A window's resize event can come before the layout has taken the new size (a phone turned on
// its side reports its new height while the old width still holds), and the lines beside the
// picture rewrap later still; the observer speaks once the sizes have settled.
if (typeof ResizeObserver === 'function') {
  const settled = new ResizeObserver(() => fitCanvas());
  settled.observe(document.documentElement);
  for (const line of document.querySelectorAll('.beside-board')) {
    settled.observe(line);
  }
}
fitCanvas(); // at the markup's size, until the module says the surface's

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

// Draws the keyboard's cursor as the game gives it (`cursor` has shown, the bands of its frame,
// each {left, top, right, bottom, colour}, filled in order, and the inside where the picture
// shows again); nothing while it is hidden.
export function drawCursor(cursor) {
  cursorContext.clearRect(0, 0, cursorCanvas.width, cursorCanvas.height);
  if (!cursor.shown) {
    return;
  }
  for (const band of cursor.bands) {
    cursorContext.fillStyle = '#' + band.colour.toString(16).padStart(6, '0');
    cursorContext.fillRect(band.left, band.top, band.right - band.left, band.bottom - band.top);
  }
  const inside = cursor.inside;
  cursorContext.clearRect(inside.left, inside.top, inside.right - inside.left,
                          inside.bottom - inside.top);
}
