// SPDX-License-Identifier: Apache-2.0
// A link to every state of the page: the URL's fragment names the circuit, the marked state, the
// view on display, the language and the embedded form, in that order, each part optional:
//
//   #cx/m6/v6/ja/embed
//
//   cz | cx    the circuit (CZ when left out)
//   m0 … m7    markedState: twice the marked basis state plus the qubit with the minus sign
//   v1 … v4    (CZ) or v1 … v16 (CX): a run on display at that view, counted from 1 as the
//              window counts them; without it the page is Ready, nothing run
//   ja | en    the whole page in that language; without it the captions are Japanese and
//              every other text follows the browser's languages
//   embed      the window alone, without the toolbar, for a course page's frame
//
// Anything else (an unknown part, a part twice or out of order, a number out of range) names no
// state: the page opens at its start and says so.
'use strict';

const VelmoraLink = (() => {
  const CIRCUITS = ['cz', 'cx'];
  const VIEWS = [4, 16];
  // Longer than any link this grammar writes.
  const LONGEST = 64;

  const start = () => ({circuit: 0, marked: 0, view: null, language: null, embed: false});

  // The state a fragment names, or null when it names none. An empty fragment is the start.
  function parse(fragment) {
    let body = String(fragment || '');
    if (body.startsWith('#')) body = body.slice(1);
    if (body.length > LONGEST) return null;
    try {
      body = decodeURIComponent(body);
    } catch (e) {
      return null;
    }
    const link = start();
    if (body === '') return link;
    const parts = body.toLowerCase().split('/');
    // Each part in its place: the matcher of every place from the next one on is tried.
    const places = [
      (p) => {
        const i = CIRCUITS.indexOf(p);
        return i >= 0 && ((link.circuit = i), true);
      },
      (p) => /^m[0-7]$/.test(p) && ((link.marked = Number(p[1])), true),
      (p) => {
        if (!/^v[1-9][0-9]?$/.test(p)) return false;
        link.view = Number(p.slice(1)) - 1;
        return true;
      },
      (p) => (p === 'ja' || p === 'en') && ((link.language = p), true),
      (p) => p === 'embed' && ((link.embed = true), true),
    ];
    let place = 0;
    for (const part of parts) {
      while (place < places.length && !places[place](part)) ++place;
      if (place === places.length) return null;
      ++place;
    }
    if (link.view !== null && link.view >= VIEWS[link.circuit]) return null;
    return link;
  }

  // The fragment of a state, every part written but the language and embed when not asked for.
  function format(link) {
    const parts = [CIRCUITS[link.circuit], `m${link.marked}`];
    if (link.view !== null) parts.push(`v${link.view + 1}`);
    if (link.language) parts.push(link.language);
    if (link.embed) parts.push('embed');
    return `#${parts.join('/')}`;
  }

  const sameRun = (a, b) => a.circuit === b.circuit && a.marked === b.marked && a.view === b.view;

  return {parse, format, start, sameRun, views: (circuit) => VIEWS[circuit]};
})();
