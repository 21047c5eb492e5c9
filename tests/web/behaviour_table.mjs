// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour table (tests/window_behaviour.txt) as a browser test acts it out:
// its good scene and its rows, each key as the browser names it (KeyboardEvent.key, as
// puppeteer and playwright take it). Its header defines the rows' language; anything outside
// that language is an error here, so that a new kind of row is not silently skipped.

import { readFileSync } from 'node:fs';

const tablePath = new URL('../window_behaviour.txt', import.meta.url);

// The table's key names and what a browser calls them.
const keyNames = {
  Return: 'Enter', KP_Enter: 'NumpadEnter', space: 'Space', Escape: 'Escape', Tab: 'Tab',
};
const modifierNames = { shift: 'Shift', ctrl: 'Control', alt: 'Alt' };

// One key of the row: its name, the modifiers held around it, and whether it is held down
// until the keyboard repeats it.
function parseKey(text, where) {
  const held = text.startsWith('held:');
  const parts = (held ? text.slice('held:'.length) : text).split('+');
  const key = keyNames[parts.pop()];
  const modifiers = parts.map((m) => modifierNames[m]);
  if (!key || modifiers.includes(undefined)) throw new Error(`${where}: no key "${text}"`);
  return { key, modifiers, held };
}

// presses N, draws N, message open, message closed, selected F, focus F.
function parseOutcome(text, where) {
  let m;
  if ((m = text.match(/^presses (\d+)$/))) return { kind: 'presses', count: Number(m[1]) };
  if ((m = text.match(/^draws (\d+)$/))) return { kind: 'draws', count: Number(m[1]) };
  if (text === 'message open') return { kind: 'message open' };
  if ((m = text.match(/^message closed, selected (\w+)$/))) {
    return { kind: 'message closed', selected: m[1] };
  }
  if ((m = text.match(/^focus (\w+)$/))) return { kind: 'focus', control: m[1] };
  throw new Error(`${where}: no outcome "${text}"`);
}

// The table: { goodScene: the eighteen texts, rows: [{ what, scene: 'good' | 'bad', control,
// keys: [{ key, modifiers, held }], outcome }] }.
export function readBehaviourTable(path = tablePath) {
  const lines = readFileSync(path, 'utf8').split('\n');
  const sceneLine = lines.find((l) => l.startsWith('# The good scene'));
  if (!sceneLine) throw new Error('the behaviour table names no good scene');
  const goodScene = sceneLine.slice(sceneLine.lastIndexOf(':') + 1).trim().split(/\s+/);
  if (goodScene.length !== 18) throw new Error('the good scene has no eighteen texts');

  const body = lines.map((l, i) => ({ text: l, number: i + 1 }))
    .filter(({ text }) => text.trim() !== '' && !text.startsWith('#'));
  const [heading, ...rows] = body;
  if (!/^what\s+\|\s+start\s+\|\s+keys\s+\|\s+outcome$/.test(heading.text.trim())) {
    throw new Error(`line ${heading.number}: not the table's heading`);
  }
  return {
    goodScene,
    rows: rows.map(({ text, number }) => {
      const where = `line ${number}`;
      const columns = text.split(' | ').map((c) => c.trim());
      if (columns.length !== 4) throw new Error(`${where}: not four columns`);
      const [what, start, keys, outcome] = columns;
      const [scene, control, ...rest] = start.split(/\s+/);
      if (!['good', 'bad'].includes(scene) || !control || rest.length > 0) {
        throw new Error(`${where}: no start "${start}"`);
      }
      return { what, scene, control, keys: keys.split(/\s+/).map((k) => parseKey(k, where)),
        outcome: parseOutcome(outcome, where) };
    }),
  };
}
