// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says as the game goes on: the sentences the module gives for the game's
// record after each event (the dice and the moves, in the words the desktop says too, and the
// move Hint marks), each added to a polite live region outside the picture, which keeps the last
// few.

const region = document.getElementById('announce');
const KEPT_SENTENCES = 6;

function say(sentence) {
  const said = document.createElement('span');
  said.textContent = sentence + ' ';
  region.appendChild(said);
  while (region.childElementCount > KEPT_SENTENCES) {
    region.firstElementChild.remove();
  }
}

// Says the sentences the module gives after an event, a line each.
export function saySentences(text) {
  text.split('\n').filter((sentence) => sentence !== '').forEach(say);
}
