// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of Review Game's analysis: a box in the desktop's style below the board, with the
// moves analysed of the game's and a Cancel. It is not modal: the board and the menu go on
// answering while the game analyses a slice at a time, and it takes no focus from them.

const view = document.getElementById('analysis');
const text = document.getElementById('analysis-text');
const bar = document.getElementById('analysis-bar');

// `cancel()` is the one event of the game that Cancel sends.
export function listenToProgress(cancel) {
  document.getElementById('analysis-cancel').addEventListener('click', () => {
    view.hidden = true;
    cancel();
  });
}

export function showProgress(done, total) {
  text.textContent = 'Analysing the game: ' + done + ' of ' + total + ' moves.';
  bar.max = total;
  bar.value = done;
  view.hidden = false;
}

export function hideProgress() {
  view.hidden = true;
}
