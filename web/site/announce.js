// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says as the game goes on: the dice and the moves read from the game's
// record, which gains a line for each, and the move Hint marks, each added as a sentence to a
// polite live region outside the picture, which keeps the last few. A record that does not go on from the one before (a new
// game, one opened) only starts afresh.

const region = document.getElementById('announce');
const KEPT_SENTENCES = 6;
let lines = []; // the record's lines last read, without its closing "end"

const who = (side) => (side === 'human' ? 'You' : 'The computer');
const cell = (text) => {
  const [lane, square] = text.split(',');
  return `lane ${lane}, square ${square}`;
};

function spoken(line) {
  const w = line.split(' ');
  switch (w[0]) {
    case 'roll':
      return `${who(w[1])} rolled ${w[2]}.`;
    case 'move':
      if (w[2] === 'jammer') {
        return `${who(w[1])} moved a jammer from ${cell(w[3])} to ${cell(w[4])}.`;
      }
      return `${who(w[1])} moved the runner from ${cell(w[3])}.`;
    case 'pass':
      return `${who(w[1])} cannot move.`;
    case 'undo':
      return 'The last move is taken back.';
    case 'result':
      return w[1] === 'human' ? 'You win.' : 'The computer wins.';
    default:
      return '';
  }
}

function say(sentence) {
  const said = document.createElement('span');
  said.textContent = sentence + ' ';
  region.appendChild(said);
  while (region.childElementCount > KEPT_SENTENCES) {
    region.firstElementChild.remove();
  }
}

// Reads the record after an event; says its new lines, if it went on from the last one read.
export function followRecord(text) {
  const now = text.split('\n').filter((line) => line !== '' && line !== 'end');
  const goesOn = lines.length > 0 && now.length > lines.length &&
    lines.every((line, i) => now[i] === line);
  if (goesOn) {
    now.slice(lines.length).map(spoken).filter((s) => s).forEach(say);
  }
  lines = now;
}

// Says the move Hint marks (`sentence`, empty while it marks none) once, when it is marked.
let hintSaid = '';
export function followHint(sentence) {
  if (sentence && sentence !== hintSaid) {
    say(sentence);
  }
  hintSaid = sentence;
}
