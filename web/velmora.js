// SPDX-License-Identifier: Apache-2.0
// The page's script: builds the fifteen controls from the window's table, runs the commands in
// the WebAssembly module on clicks and keys and shows the state it gives after each one, keeps
// the address naming that state, and lays the window out for the frame it is in.
'use strict';

const VelmoraPage = (() => {
  const TWIPS_PER_PIXEL = 15;
  // CSS pixels of width under which the narrow layout is used.
  const NARROW_BELOW = 760;
  // Commands that push a history entry.
  const VIEW_STEPS = ['Command2', 'Command15'];
  // The controls' table.
  let layout = null;
  // The state as last shown.
  let shown = null;
  // Control name -> element.
  const elements = {};
  // The language a link or the switch asked for: 'ja', 'en' or none.
  let asked = null;
  let embed = false;
  // The table's line under the keyboard's caret.
  let tableLine = 0;

  const text = (name, types = [], args = []) => Module.ccall(name, 'string', types, args);
  const indexOf = (name) => layout.controls.findIndex((c) => c.name === name);

  // ---- Languages: the window's rule, the captions Japanese unless English is asked for, every
  // other text the browser's first language if that is Japanese, else English. Every text is
  // the text layer's, in the module.

  function browserLanguage() {
    const first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return text('velmora_language_of', ['string'], [first]);
  }
  const textLanguage = () => asked || browserLanguage();
  const captionLanguage = () => asked || 'ja';
  const JAPANESE = /[\u3040-\u30ff\u4e00-\u9fff\uff00-\uffef]/;
  // The language a text is written in, for the voice that reads it.
  const languageOf = (value) => (JAPANESE.test(value) ? 'ja' : 'en');

  // A text of the window in the page's language, and the language it is in: a phrase without a
  // translation is its English source.
  // Each phrase is asked of the module once a language: the reader's table alone asks 80.
  const translated = new Map();
  function tr(context, source) {
    const key = `${context}\u0000${source}`;
    let said = translated.get(key);
    if (said === undefined) {
      said = text('velmora_translate', ['string', 'string'], [context, source]);
      translated.set(key, said);
    }
    return {text: said, lang: said === source ? 'en' : textLanguage()};
  }
  // The page's own texts (text/PageTexts.cpp), their %1.. filled in.
  function say(source, ...args) {
    const said = tr('Page', source);
    args.forEach((arg, n) => {
      said.text = said.text.replace(`%${n + 1}`, arg);
    });
    return said;
  }
  const words = (source, ...args) => say(source, ...args).text;
  // An attribute or property written only where it changes: the browser styles an element
  // again for an attribute written with its own value.
  function setAttribute(element, name, value) {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  }
  function setProperty(element, name, value) {
    if (element[name] !== value) element[name] = value;
  }
  // Into the element's one text node where it has one: the browser then lays that text out
  // again, where textContent would make a new node to attach and lay out (a run writes most of
  // the reader's 276 cells).
  function setText(element, said) {
    const only = element.firstChild;
    if (only && only.nodeType === 3 && !only.nextSibling) setProperty(only, 'data', said.text);
    else setProperty(element, 'textContent', said.text);
    if (said.lang) setProperty(element, 'lang', said.lang);
  }

  function caption(index) {
    const said = text('velmora_caption', ['number', 'string'], [index, captionLanguage()]);
    return {text: said, lang: languageOf(said)};
  }

  function applyLanguage() {
    text('velmora_set_language', ['string'], [textLanguage()]);
    translated.clear();
    document.documentElement.lang = textLanguage();
    layout.controls.forEach((control, index) => {
      if (!control.visible) return;
      const element = elements[control.name];
      if (control.kind === 'Button') setText(element, caption(index));
      const name = text('velmora_control_name', ['number', 'string'], [index, captionLanguage()]);
      if (name) element.setAttribute('aria-label', name);
    });
    describeButtons();
    for (const [id, context, source] of [['copyTable', 'CopyAndSave', 'Copy table'],
                                         ['saveTable', 'CopyAndSave', 'Save table as…'],
                                         ['copyStrip', 'CopyAndSave', 'Copy picture'],
                                         ['saveStrip', 'CopyAndSave', 'Save picture as…']]) {
      setText(document.getElementById(id), tr(context, source));
    }
    setText(document.getElementById('copyLink'), say('Copy link'));
    setText(document.getElementById('helpButton'), say('Help (F1)'));
    setText(document.getElementById('helpClose'), say('Close'));
    document.getElementById('aids').setAttribute('aria-label', words('Reading, copy and save'));
    // Named in the language it switches to, as the window's menu item is.
    setText(document.getElementById('language'), tr('velmora::ReadingAids', '日本語'));
    describePictures();
    if (shown) {
      labelTableLines();
      showReadingTable();
    }
    if (document.getElementById('help').open) fillHelp();
  }

  // The buttons' accessible descriptions, the window's: Command1's and Command16's tell the
  // current choice, so they change with it.
  function describeButtons() {
    layout.controls.forEach((control, index) => {
      if (control.kind !== 'Button' || !control.visible) return;
      const description = text('velmora_control_description', ['number'], [index]);
      if (description) setAttribute(elements[control.name], 'aria-description', description);
    });
  }

  // ---- The controls

  function place(element, control) {
    element.id = control.name;
    element.style.left = `${control.left / TWIPS_PER_PIXEL}px`;
    element.style.top = `${control.top / TWIPS_PER_PIXEL}px`;
    element.style.width = `${control.width / TWIPS_PER_PIXEL}px`;
    element.style.height = `${control.height / TWIPS_PER_PIXEL}px`;
    // A hidden control exists and is written to, but is never shown or focused.
    element.hidden = !control.visible;
  }

  function build() {
    const form = document.getElementById('Form1');
    form.style.width = `${layout.width / TWIPS_PER_PIXEL}px`;
    form.style.height = `${layout.height / TWIPS_PER_PIXEL}px`;
    layout.controls.forEach((control, index) => {
      let element;
      switch (control.kind) {
        case 'Button':
          element = document.createElement('button');
          element.type = 'button';
          element.textContent = control.text;
          // Space and Return press the focused button, as in the window.
          element.addEventListener('click', () => command(index));
          break;
        case 'TextBox':
          element = document.createElement('input');
          element.type = 'text';
          element.readOnly = true;
          element.value = control.text;
          break;
        case 'MultiLineTextBox':
          // Its lines are options of a list for assistive technology, so that Up and Down read
          // them one by one; the text itself stays the window's, line ends included.
          element = document.createElement('div');
          element.tabIndex = 0;
          element.setAttribute('role', 'listbox');
          element.textContent = control.text;
          break;
        default:
          element = document.createElement('div');
          element.className = 'picture';
          element.setAttribute('role', 'img');
      }
      place(element, control);
      if (!control.visible) element.tabIndex = -1;
      elements[control.name] = element;
      form.appendChild(element);
    });
  }

  // The SVG document without its XML declaration, as markup of the page.
  const inline = (svg) => svg.replace(/^<\?xml[^>]*>\n/, '');

  // The table's lines as options, kept from run to run and while the text is empty: a new run
  // of as many lines writes only the lines' texts, which the browser then lays out alone.
  let made = {shape: ''};
  // Each shown option's text as the eye sees it.
  let tableLines = [];
  // Their tips, from the same run.
  let tableTips = [];
  function showTable(value, scrolled) {
    const box = elements.Text5;
    if (box.textContent === value) return;
    box.removeAttribute('aria-activedescendant');
    tableLine = 0;
    const lines = value.split('\r\n');
    // No option after the last line end.
    const count = lines[lines.length - 1] === '' ? lines.length - 1 : lines.length;
    tableLines = tableTips = [];
    if (!count) return box.replaceChildren();
    const shape = `${count}/${lines.length}`;
    if (shape !== made.shape) made = makeTableLines(count, lines.length, shape);
    if (box.firstChild !== made.nodes[0]) box.replaceChildren(...made.nodes);
    tableLines = made.lines;
    tableLines.forEach((shownLine, n) => {
      setText(shownLine, {text: lines[n]});
    });
    // Set only when scrolled: setting it lays the page out in the middle of the step.
    if (scrolled) box.scrollTop = 0;
    labelTableLines();
    markTableLine();
  }

  // Options for count lines of a text split into parts by its line ends.
  function makeTableLines(count, parts, shape) {
    const nodes = [];
    const lines = [];
    for (let n = 0; n < count; ++n) {
      const span = document.createElement('span');
      span.className = 'line';
      span.id = `Text5-line${n}`;
      span.setAttribute('role', 'option');
      // The line as the window writes it, for the eye; a reader hears the option's name, the
      // line with each sign on its digits (labelTableLines).
      const shownLine = document.createElement('span');
      shownLine.setAttribute('aria-hidden', 'true');
      span.appendChild(shownLine);
      nodes.push(span);
      if (n + 1 < parts) nodes.push(document.createTextNode('\r\n'));
      lines.push(shownLine);
    }
    return {shape, nodes, lines};
  }

  // The table for assistive technology beside the text, which stays the window's: a row header
  // per end state, a column per world under a heading per group of four (its input state, for CX
  // with its first branch), then the sum, amplitude and probability, numbers as the texts write
  // them (−8, never the text's "-  8"). Hidden from the eye, it is read in browse mode with the
  // screen reader's table commands; the text's lines in focus mode.
  // The table is made once for a circuit and a language; each run fills in its caption and the
  // cells whose numbers changed. Without a run on display it is hidden from assistive technology
  // alone: it stays styled and laid out as it was.
  // A run's table is filled after the frame that shows the run: the layout of its cells (276 for
  // CX) would otherwise hold that frame back by as much as the run's own work. Until then it says
  // it is busy; a hidden tab gets no frames, so there it is filled at once.
  let reading = null;
  let readingKey = '';
  let readingFill = null;
  const basis = (state) => `${state >> 1}${state & 1}`;
  function showReadingTable() {
    readingFill = null;
    if (!shown.runOnDisplay) {
      if (reading) {
        reading.setAttribute('aria-hidden', 'true');
        reading.removeAttribute('aria-busy');
      }
      return;
    }
    if (document.hidden) {
      fillReadingTable();
      return;
    }
    if (reading) reading.setAttribute('aria-busy', 'true');
    const fill = new Promise((filled) => requestAnimationFrame(() => setTimeout(() => {
      // A later show took over: its own fill has the latest numbers.
      if (readingFill === fill) fillReadingTable();
      filled();
    }, 0)));
    readingFill = fill;
  }

  function fillReadingTable() {
    readingFill = null;
    const circuit = shown.circuitKind;
    const key = `${circuit}/${document.documentElement.lang}`;
    if (key !== readingKey) {
      if (reading) reading.remove();
      reading = makeReadingTable(circuit);
      readingKey = key;
      elements.Text5.after(reading);
    }
    setText(reading.caption, say("The %1 run's table, marked state %2: each end state's sign in " +
                                 'every world, then its sum, amplitude and probability',
                                 circuit === 0 ? 'CZ' : 'CX',
                                 text('velmora_marked_state_name', ['number'], [shown.markedState])));
    const divisor = layout.circuits[circuit].branchWeight;
    tableNumbers().forEach((row, state) => {
      const sum = row.pop();
      // After the row's header: the signs of every world, then the sum, amplitude and probability.
      [...row, sum, sum / divisor, (sum / divisor) ** 2].forEach((value, n) => {
        setText(reading.tBodies[0].rows[state].cells[n + 1], {text: spoken(value)});
      });
    });
    reading.removeAttribute('aria-hidden');
    reading.removeAttribute('aria-busy');
  }

  // Once the reader's table holds what the page shows.
  async function readingSettled() {
    // Again only for a fill that a later show queued in its place.
    for (let fill = readingFill; fill; fill = readingFill === fill ? null : readingFill) await fill;
  }

  // The reader's table of a circuit in the page's language, its cells empty.
  function makeReadingTable(circuit) {
    const groups = layout.circuits[circuit].views;
    const header = (row, said, attributes) => {
      const element = document.createElement('th');
      setText(element, said.text === undefined ? {text: said} : said);
      for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
      row.appendChild(element);
    };
    const table = document.createElement('table');
    table.id = 'readingTable';
    table.className = 'reader-only';
    table.createCaption();
    const head = table.createTHead();
    const groupRow = head.insertRow();
    const worldRow = head.insertRow();
    header(groupRow, tr('Handout', 'End state'), {scope: 'col', rowspan: 2});
    for (let g = 0; g < groups; ++g) {
      const group = circuit === 0
        ? say('Input state %1', basis(g))
        : say('Input state %1, first Hadamard branch %2', basis(g >> 2), basis(g & 3));
      header(groupRow, group, {scope: 'colgroup', colspan: 4});
      for (let w = 1; w <= 4; ++w) header(worldRow, say('World %1', 4 * g + w), {scope: 'col'});
    }
    for (const source of ['Sum', 'Amplitude', 'Probability']) {
      header(groupRow, tr('Handout', source), {scope: 'col', rowspan: 2});
    }
    const body = table.createTBody();
    for (let state = 0; state < 4; ++state) {
      const line = body.insertRow();
      header(line, basis(state), {scope: 'row'});
      for (let n = 0; n < 4 * groups + 3; ++n) line.insertCell();
    }
    return table;
  }

  // A number as the texts write it, with a true minus sign: −8, −0.5, 0.25.
  const spoken = (value) => (value < 0 ? `\u2212${-value}` : `${value}`);

  // A line of the table as a screen reader says it: its end state, its signs in groups of four
  // and its sum, each sign on its digits.
  function spokenLine(row, state) {
    const four = [];
    for (let g = 0; g + 1 < row.length; g += 4) four.push(row.slice(g, g + 4).map(spoken).join(' '));
    return words('End state %1, signs %2, sum %3', `${state >> 1}${state & 1}`,
                 four.reduce((a, b) => words('%1, %2', a, b)), spoken(row[row.length - 1]));
  }

  // A picture box's display list as last seen: "clears/ops", which every drawing changes.
  const pictureKey = (now) => `${now.clears}/${now.ops}`;

  // The pictures drawn into their canvases, each only when its display list changed.
  function showPicture(element, index, now) {
    VelmoraPictures.show(element, index, pictureKey(now));
  }

  // All pictures again, as after a change of the screen's ratio; all put on the pixel grid, or
  // those drawn.
  function redrawPictures(snapAll = false) {
    const state = JSON.parse(text('velmora_state'));
    layout.controls.forEach((control, index) => {
      if (control.kind !== 'PictureBox') return;
      showPicture(elements[control.name], index, state.controls[index]);
    });
    VelmoraPictures.snapDrawn(snapAll);
  }

  // A picture box's picture as the exporter's SVG document, made when asked for.
  function pictureSvg(name) {
    const index = indexOf(name);
    const now = JSON.parse(text('velmora_state')).controls[index];
    return VelmoraPictures.svg(name, index, pictureKey(now));
  }

  function show() {
    const state = JSON.parse(text('velmora_state'));
    // Set before the table's lines, which are said from it.
    shown = state;
    // Read before anything changes, while the page is laid out.
    const scrolled = elements.Text5.scrollTop > 0;
    let turnedOn = null;
    let tableChanged = false;
    layout.controls.forEach((control, index) => {
      const now = state.controls[index];
      const element = elements[control.name];
      if (control.kind === 'TextBox') {
        setProperty(element, 'value', now.text);
        setProperty(element, 'disabled', !now.enabled);
      } else if (control.kind === 'MultiLineTextBox') {
        tableChanged = element.textContent !== now.text;
        showTable(now.text, scrolled);
      } else if (control.kind === 'PictureBox') {
        // With a run on display the keyboard reaches each picture, as in the window.
        setProperty(element, 'tabIndex', state.runOnDisplay ? 0 : -1);
        showPicture(element, index, now);
      } else if (now.enabled && element.disabled) {
        element.disabled = false;
        turnedOn = element;
      }
    });
    // Buttons turned on first: focus on one that goes off moves to the one turned on, the button
    // that the next step uses.
    layout.controls.forEach((control, index) => {
      const element = elements[control.name];
      if (control.kind !== 'Button' || state.controls[index].enabled || element.disabled) return;
      if (turnedOn && document.activeElement === element) turnedOn.focus({preventScroll: true});
      element.disabled = true;
    });
    for (const id of ['copyTable', 'saveTable', 'copyStrip', 'saveStrip']) {
      document.getElementById(id).disabled = !state.runOnDisplay;
    }
    hideTip();
    describePictures();
    describeButtons();
    if (tableChanged) showReadingTable();
  }

  // The pictures' accessible descriptions, the window's words for what they show.
  const describe = (name) => text('velmora_describe', ['number'], [indexOf(name)]);
  function describePictures() {
    if (!shown) return;
    for (const name of ['Picture1', 'Picture2', 'Picture4']) {
      setAttribute(elements[name], 'aria-description', describe(name));
    }
  }

  // ---- Commands: a click runs the button's event procedure; a run and a view step push a
  // history entry, any other command replaces the current one.

  function command(index) {
    const name = layout.controls[index].name;
    Module.ccall('velmora_click', null, ['number'], [index]);
    const before = shown;
    show();
    settle(before, VIEW_STEPS.includes(name));
  }

  // After a command's show: the link and the announcement where the state changed, then the
  // pictures drawn put on the screen's pixels, in one layout with every other change.
  function settle(before, push) {
    if (JSON.stringify(before) !== JSON.stringify(shown)) {
      record(push);
      announce();
    }
    VelmoraPictures.snapDrawn();
  }

  // What a command did, said once in the status region for a screen reader, in the window's
  // words: what changed since the reader was last told.
  function announce() {
    const said = text('velmora_announce');
    if (said) status(said);
  }

  function status(message) {
    const region = document.getElementById('status');
    region.textContent = message.replace(/\s*\n\s*/g, ' ');
  }

  // ---- The link: the fragment names the state on display (see link.js).

  function current() {
    const view = shown.runOnDisplay
      ? (shown.circuitKind === 0 ? shown.czViewIndex : shown.cxViewIndex)
      : null;
    return {circuit: shown.circuitKind, marked: shown.markedState, view, language: asked, embed};
  }

  // Written through the history's own calls: a fragment navigation would look for the fragment
  // in the page, laying it out in the middle of the step, and scroll to it. Written at once, so
  // that a reload or a copy of the address right after a step has it.
  function record(push) {
    const fragment = VelmoraLink.format(current());
    if (fragment === location.hash) return;
    try {
      if (push) {
        history.pushState(null, '', fragment);
      } else {
        history.replaceState(null, '', fragment);
      }
    } catch (e) {
      // a frame whose address cannot change keeps its link as it was
    }
  }

  // Brings the page to the state a fragment names, as if its buttons had been pressed from the
  // start; a fragment that names none gives the start, with a note.
  function open(fragment, spoken = false) {
    let link = VelmoraLink.parse(fragment);
    const bad = !link;
    // A link that names no state gives the start, in the language and frame the reader has.
    if (bad) link = {...VelmoraLink.start(), language: asked, embed};
    if (!shown || !VelmoraLink.sameRun(link, current())) replay(link);
    if (link.language !== asked) {
      asked = link.language;
      applyLanguage();
      status('');
    }
    const note = bad
      ? words('The link %1 names no state of Velmora; the start is shown.', fragment.slice(0, 40))
      : '';
    // Back and Forward through a lesson's views are heard as the steps were; the page's start
    // is not a command.
    const said = text('velmora_announce');
    if (spoken && said) status(said);
    embed = link.embed;
    document.body.classList.toggle('embed', embed);
    fit();
    if (note) {
      status(note);
      record(false);
    }
  }

  function replay(link) {
    Module.ccall('velmora_reset', null, [], []);
    const press = (name) => Module.ccall('velmora_click', null, ['number'], [indexOf(name)]);
    if (link.circuit === 1) press('Command1');
    for (let i = 0; i < link.marked; ++i) press('Command16');
    if (link.view !== null) {
      press('Command2');
      for (let i = 0; i < link.view; ++i) press('Command15');
    }
    show();
  }

  function onAddressChange() {
    if (VelmoraLink.format(current()) !== location.hash) open(location.hash, true);
  }

  function switchLanguage() {
    asked = textLanguage() === 'ja' ? 'en' : 'ja';
    applyLanguage();
    // What the status line said is in the language before: it would stand under the new
    // captions.
    status('');
    record(false);
  }

  // ---- The window's keys

  const LESSON_KEYS = {PageDown: 0, PageUp: 1, Home: 2, ArrowRight: 3, ArrowLeft: 4, ' ': 5};

  function lessonPlace(target) {
    if (target === elements.Text5 || elements.Text5.contains(target)) return 0;
    if (target === elements.Picture2) return 1;
    const inWindow = document.getElementById('window').contains(target);
    return inWindow || target === document.body ? 2 : -1;
  }

  function onKey(event) {
    if (event.key === 'F1') {
      event.preventDefault();
      showHelp();
      return;
    }
    if (document.getElementById('help').open) return;
    if (event.key === 'F11' && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      toggleFullscreen();
      return;
    }
    if (event.key === 'Escape' && document.fullscreenElement) {
      event.preventDefault();
      document.exitFullscreen().catch(() => {});
      return;
    }
    if ((event.ctrlKey || event.metaKey) && !event.altKey && event.code === 'KeyC') {
      if (event.shiftKey) {
        event.preventDefault();
        copyStrip();
      }
      // Ctrl+C alone: the copy event, which copies the table when nothing is selected.
      return;
    }
    const place = lessonPlace(event.target);
    if (place < 0) return;
    // A held Return would press the focused button again at each repeat; a button is pressed
    // once a press, as in the window.
    if (event.repeat && event.key === 'Enter' && event.target.tagName === 'BUTTON') {
      event.preventDefault();
      return;
    }
    if (place === 0 && tableKey(event)) return;
    const key = LESSON_KEYS[event.key];
    if (key === undefined || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
    const taken = Module.ccall('velmora_lesson_key', 'number', ['number', 'number', 'number'],
                               [key, place, event.repeat ? 1 : 0]);
    if (!taken) return;
    event.preventDefault();
    const before = shown;
    show();
    settle(before, true);
  }

  // Up and Down move along the table's lines, each said with its explanation.
  function tableKey(event) {
    const lines = tableLines.length;
    if (!lines || event.ctrlKey || event.altKey || event.metaKey) return false;
    const moves = {ArrowDown: 1, ArrowUp: -1};
    if (!(event.key in moves)) return false;
    event.preventDefault();
    tableLine = Math.min(lines - 1, Math.max(0, tableLine + moves[event.key]));
    markTableLine();
    showFocusTip(elements.Text5);
    return true;
  }

  // The line under the caret, as the eye and a reader see it.
  function markTableLine() {
    const box = elements.Text5;
    tableLines.forEach((shownLine, n) => {
      const line = shownLine.parentElement;
      line.classList.toggle('current', n === tableLine);
      setAttribute(line, 'aria-selected', n === tableLine ? 'true' : 'false');
    });
    if (tableLines.length) setAttribute(box, 'aria-activedescendant', `Text5-line${tableLine}`);
  }

  // What a reader hears of each line: the line with its signs on their digits, and its
  // explanation in one line, as the window describes it. The four tips and descriptions are
  // asked of the module once a run and the tips kept for the pointer and the caret.
  function labelTableLines() {
    const rows = tableNumbers();
    const explained = text('velmora_explain_table_lines').split('\u001f');
    tableTips = explained.slice(0, 4);
    tableLines.forEach((shownLine, n) => {
      const line = shownLine.parentElement;
      setAttribute(line, 'aria-label', spokenLine(rows[n], n));
      setAttribute(line, 'aria-description', explained[4 + n] || '');
    });
  }
  const tableTip = (line) => tableTips[line] || '';

  // Presentation: the window fills the screen, scaled to the largest size that fits; F11 or
  // Escape gives the page back.
  function toggleFullscreen() {
    const win = document.getElementById('window');
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (win.requestFullscreen) {
      win.requestFullscreen().catch(() => status(words('This page may not fill the screen here.')));
    }
  }

  // ---- Layout: the window at its size where it fits, scaled down as a whole where it does
  // not, and the narrow layout on a phone.

  // The tips' lines at the window's length where the screen holds them, else at as many letters
  // as it does: a line the browser broke again would leave a short line after it. Measured in
  // the tip's own font, with a fifth to spare for wide letters.
  let tipLetters = 0;
  function fitTips() {
    const style = getComputedStyle(tip());
    const probe = document.createElement('canvas').getContext('2d');
    probe.font = `${style.fontSize} ${style.fontFamily}`;
    const sample = 'End state 01, sum -16: World 12, input 10 (after the oracle).';
    const letter = 1.2 * probe.measureText(sample).width / sample.length;
    const room = document.documentElement.clientWidth - parseFloat(style.paddingLeft) -
                 parseFloat(style.paddingRight) - 2;
    const letters = Math.floor(room / letter);
    if (letters === tipLetters) return;
    tipLetters = letters;
    Module.ccall('velmora_set_tip_letters', null, ['number'], [letters]);
    // The table's tips are kept for a run: asked again at the new length.
    if (shown && shown.runOnDisplay) labelTableLines();
  }

  function fit() {
    fitTips();
    const win = document.getElementById('window');
    const frame = document.getElementById('frame');
    const form = document.getElementById('Form1');
    const full = document.fullscreenElement === win;
    const narrow = !full && document.documentElement.clientWidth < NARROW_BELOW;
    form.classList.toggle('narrow', narrow);
    win.style.transform = '';
    frame.style.width = frame.style.height = '';
    win.style.width = '';
    if (narrow) {
      win.style.width = '100%';
      // The strip at the screen's width, drawn at that width.
      const strip = elements.Picture2;
      const inside = layout.controls[indexOf('Picture2')].width / TWIPS_PER_PIXEL - 2;
      zoomPictures(1, {Picture2: (strip.getBoundingClientRect().width - 2) / inside});
      return;
    }
    const width = win.offsetWidth;
    const height = win.offsetHeight;
    let scale;
    if (full) {
      scale = Math.min(screen.width / width, screen.height / height);
    } else {
      const style = getComputedStyle(document.body);
      const room = document.documentElement.clientWidth - parseFloat(style.marginLeft) -
                   parseFloat(style.marginRight);
      scale = Math.min(1, room / width);
    }
    if (scale !== 1) {
      win.style.transform = `scale(${scale})`;
      if (!full) {
        frame.style.width = `${width * scale}px`;
        frame.style.height = `${height * scale}px`;
      }
    }
    zoomPictures(scale);
  }

  // The pictures drawn again for the window at a scale, crisp on the screen.
  function zoomPictures(scale, pictures = {}) {
    VelmoraPictures.setZoom(scale, pictures);
    if (!layout) return;
    redrawPictures(true);
  }

  // ---- Tooltips: the window's explanation of the strip point or the table line under the
  // pointer, or of the control the keyboard is on; a tap shows one and the next tap hides it.

  const tip = () => document.getElementById('tip');
  // The tip shown is the focused control's, not the pointer's.
  let tipForFocus = false;
  function showTipAt(textToShow, x, y, forFocus = false) {
    tipForFocus = forFocus;
    if (!textToShow) return hideTip();
    const box = tip();
    box.textContent = textToShow;
    box.lang = languageOf(textToShow);
    box.hidden = false;
    // Within the screen both ways: on a phone the point's tip may be as wide or tall as it.
    const page = document.documentElement;
    const size = box.getBoundingClientRect();
    box.style.left = `${Math.max(0, Math.min(x, page.clientWidth - Math.ceil(size.width)))}px`;
    box.style.top = `${Math.max(0, Math.min(y, page.clientHeight - Math.ceil(size.height)))}px`;
  }
  const showTip = (textToShow, event) => showTipAt(textToShow, event.clientX + 12, event.clientY + 16);
  function hideTip() {
    tip().hidden = true;
  }

  // The point under the pointer in twips from the picture's inside corner, at the middle of the
  // window's pixel, as the window reads it; the picture may be scaled with the page.
  function stripTip(event) {
    const canvas = elements.Picture2.querySelector('canvas');
    if (!canvas) return '';
    const box = canvas.getBoundingClientRect();
    const scale = box.width / (canvas.width / Number(canvas.dataset.ratio));
    const x = Math.floor((event.clientX - box.left) / scale);
    const y = Math.floor((event.clientY - box.top) / scale);
    return text('velmora_explain_strip', ['number', 'number'],
                [(x + 0.5) * TWIPS_PER_PIXEL, (y + 0.5) * TWIPS_PER_PIXEL]);
  }

  function tableLineAt(event) {
    const range = document.caretRangeFromPoint
      ? document.caretRangeFromPoint(event.clientX, event.clientY)
      : null;
    const box = elements.Text5;
    if (!range || !box.contains(range.startContainer)) return -1;
    const line = range.startContainer.parentElement.closest('.line');
    return line ? Number(line.id.slice('Text5-line'.length)) : -1;
  }

  function tipOf(name, event) {
    if (name === 'Picture2') return stripTip(event);
    if (name === 'Text5') return tableTip(tableLineAt(event));
    if (name === 'Picture1') return text('velmora_explain_marked_state');
    return text('velmora_explain_view');
  }

  function focusTipOf(element) {
    if (element === elements.Text5) return tableTip(tableLine);
    if (element === elements.Picture1) return text('velmora_explain_marked_state');
    if (element === elements.Picture4 || element === elements.Picture2) return text('velmora_explain_view');
    if (element.tagName === 'BUTTON') return text('velmora_control_tip', ['number'], [indexOf(element.id)]);
    return '';
  }

  // The focus the page gives itself at the start shows no tip.
  let quietFocus = false;
  function showFocusTip(element) {
    if (quietFocus) return;
    const r = element.getBoundingClientRect();
    showTipAt(focusTipOf(element), r.left, r.bottom + 4, true);
  }

  function connectTips() {
    for (const name of ['Picture2', 'Text5', 'Picture1', 'Picture4']) {
      const element = elements[name];
      element.addEventListener('pointermove', (event) => {
        if (event.pointerType === 'mouse') showTip(tipOf(name, event), event);
      });
      element.addEventListener('pointerleave', (event) => {
        if (event.pointerType === 'mouse') hideTip();
      });
      element.addEventListener('focus', () => {
        if (element.matches(':focus-visible')) showFocusTip(element);
      });
      element.addEventListener('blur', () => {
        if (tipForFocus) hideTip();
      });
    }
    // The buttons' tips: what each does, over it or on it from the keyboard.
    for (const control of layout.controls) {
      if (control.kind !== 'Button' || !control.visible) continue;
      const element = elements[control.name];
      const index = indexOf(control.name);
      element.addEventListener('pointerenter', (event) => {
        if (event.pointerType === 'mouse') showTip(text('velmora_control_tip', ['number'], [index]), event);
      });
      element.addEventListener('pointerleave', (event) => {
        if (event.pointerType === 'mouse') hideTip();
      });
      element.addEventListener('focus', () => {
        if (element.matches(':focus-visible')) showFocusTip(element);
      });
      element.addEventListener('blur', () => {
        if (tipForFocus) hideTip();
      });
    }
    // A tap shows the tip of what it touched; the next tap anywhere hides it.
    document.addEventListener('pointerup', (event) => {
      if (event.pointerType === 'mouse') return;
      if (!tip().hidden) return hideTip();
      const name = ['Picture2', 'Text5', 'Picture1', 'Picture4'].find(
          (n) => elements[n].contains(event.target));
      if (name) showTip(tipOf(name, event), event);
    });
  }

  // ---- Copy, save and print: what the window copies and saves, in its formats.

  // The window's suggested file names: velmora-cz-marked0-table.txt, ...-view0-strip.svg.
  function stem() {
    return `velmora-${shown.circuitKind === 0 ? 'cz' : 'cx'}-marked${shown.markedState}`;
  }
  const view = () => (shown.circuitKind === 0 ? shown.czViewIndex : shown.cxViewIndex);
  const tableRaw = () => shown.controls[indexOf('Text5')].text;
  // Plain line breaks, as the window copies the table (what Linux programs expect).
  const tableText = () => tableRaw().replaceAll('\r\n', '\n');

  // The table's lines as numbers: per end state its signs, world by world, then the sum (which
  // the window writes with blanks between its sign and its digits).
  function tableNumbers() {
    const signs = 4 * layout.circuits[shown.circuitKind].views;
    return tableRaw().split('\r\n').filter((line) => line.trim() !== '').map((line) => {
      const words = line.trim().split(/\s+/);
      return [...words.slice(0, signs).map(Number), Number(words.slice(signs).join(''))];
    });
  }

  const escapeHtml = (value) => value.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

  // The table as the printed handout shows it: a header row, then one row per end state with
  // its label, its signs in groups of four, each group breaking two and two, and the sum.
  function printedTableHtml() {
    const h = (source) => escapeHtml(tr('Handout', source).text);
    const rows = tableNumbers();
    const groups = layout.circuits[shown.circuitKind].views;
    let html = '<tr>' + `<th>${h('End state')}</th>`;
    for (let g = 0; g < groups; ++g) {
      html += `<th>${h('Worlds %1–%2').replace('%1', 4 * g + 1).replace('%2', 4 * g + 4)}</th>`;
    }
    html += `<th>${h('Sum')}</th>`;
    html += '</tr>\n';
    rows.forEach((row, t) => {
      html += `<tr><th>${t >> 1}${t & 1}</th>`;
      for (let g = 0; g < groups; ++g) {
        const four = row.slice(4 * g, 4 * g + 4);
        // A narrow column breaks its four signs two and two, never three and one.
        html += `<td><span>${four.slice(0, 2).join(' ')}</span> <span>${four.slice(2).join(' ')}</span></td>`;
      }
      html += `<td>${row[row.length - 1]}</td>`;
      html += '</tr>\n';
    });
    return html;
  }

  function tableFormats() {
    return {
      'text/plain': tableText(),
      // The window's bytes, from the text layer.
      'text/html': text('velmora_table_html'),
    };
  }

  function copyTable() {
    if (!shown.runOnDisplay) return;
    if (VelmoraCopying.copyFormats(tableFormats())) {
      status(text('velmora_announce_copy', ['number'], [indexOf('Text5')]));
    } else {
      status(words('The browser did not let the page copy the table; select it and copy.'));
    }
  }

  // The strip as the window copies it: a PNG at twice the device ratio, the SVG beside it.
  async function copyStrip() {
    if (!shown.runOnDisplay) return;
    const svg = pictureSvg('Picture2');
    const scale = Math.max(2, 2 * (window.devicePixelRatio || 1));
    // The PNG is the window's pixels at that ratio, as the window copies it.
    const png = () => VelmoraPictures.png(indexOf('Picture2'), scale);
    if (await VelmoraCopying.copyPicture(svg, png())) {
      status(text('velmora_announce_copy', ['number'], [indexOf('Picture2')]));
      return;
    }
    // No image on this clipboard: the PNG as a file instead, said so.
    try {
      const name = `${stem()}-view${view()}-strip.png`;
      if (VelmoraCopying.download(name, await png(), 'image/png')) {
        status(words('The browser does not let the page copy a picture; %1 was downloaded instead.', name));
      } else {
        status(downloadsRefused(name));
      }
    } catch (e) {
      status(words('The picture could not be copied.'));
    }
  }

  function save(name, value, type) {
    status(VelmoraCopying.download(name, value, type) ? words('%1 saved', name) : downloadsRefused(name));
  }
  const downloadsRefused = (name) => words("%1 was not saved: this page's frame does not allow " +
                                            'downloads. Open the page in a tab of its own to save.',
                                            name);

  function copyLink() {
    const link = location.href.replace(/#.*$/, '') + VelmoraLink.format({...current(), embed: false});
    if (VelmoraCopying.copyFormats({'text/plain': link})) {
      status(words('Link copied'));
    } else {
      status(words('The link: %1', link));
    }
  }

  // Every view's strip as last printed.
  const strips = [];
  // Every view's strip for the printed handout: each view replayed from the start, the state
  // on display put back after.
  function preparePrint() {
    const out = document.getElementById('print');
    out.replaceChildren();
    if (!shown || !shown.runOnDisplay) return;
    const now = current();
    strips.length = 0;
    for (let v = 0; v < layout.circuits[now.circuit].views; ++v) {
      replay({...now, view: v});
      strips.push(pictureSvg('Picture2'));
    }
    replay(now);
    const circuit = now.circuit === 0 ? 'CZ' : 'CX';
    const basis = now.marked >> 1;
    const marked = `${basis >> 1}${basis & 1}`;
    let html = `<div class="tables"><h1>Velmora Ver1.0 · ${escapeHtml(words('%1 circuit', circuit))}` +
               ` · ${escapeHtml(tr('Handout', 'Marked state').text)} ${marked}</h1>` +
               `<table>${printedTableHtml()}</table>` +
               `<table class="sums">${sumsHtml()}</table></div>`;
    strips.forEach((svg, v) => {
      html += `<figure>${inline(svg)}<figcaption>${circuit} · ` +
              `${escapeHtml(words('View %1 of %2', v + 1, strips.length))}</figcaption></figure>`;
    });
    out.innerHTML = html;
  }

  function sumsHtml() {
    const h = (source) => escapeHtml(tr('Handout', source).text);
    const rows = tableNumbers();
    const divisor = layout.circuits[shown.circuitKind].branchWeight;
    let html = `<tr><th>${h('End state')}</th><th>${h('Sum')}</th><th>${h('Amplitude')}</th>` +
               `<th>${h('Probability')}</th></tr>`;
    rows.forEach((row, t) => {
      const sum = row[row.length - 1];
      html += `<tr><th>${t >> 1}${t & 1}</th><td>${sum}</td><td>${sum / divisor}</td>` +
              `<td>${(sum / divisor) ** 2}</td></tr>`;
    });
    return html;
  }

  // The window's help, in the page's languages.
  function showHelp() {
    const dialog = document.getElementById('help');
    if (dialog.open) return;
    fillHelp();
    dialog.showModal();
    // Opened at its top, on its title: the dialog would focus its first focusable element,
    // the example table that scrolls on a phone or the Close button at the end.
    document.getElementById('helpTitle').focus();
  }

  // The help's text in the page's languages, again when they change with the help open.
  function fillHelp() {
    const help = document.getElementById('helpText');
    help.innerHTML = text('velmora_help', ['string'], [captionLanguage()]);
    help.lang = textLanguage();
    const heading = help.querySelector('h2');
    if (heading) {
      heading.id = 'helpTitle';
      heading.tabIndex = -1;
    }
    // The example table scrolls sideways where it is wider than the help: keys scroll it too.
    for (const table of help.querySelectorAll('pre')) table.tabIndex = 0;
  }

  function connectAids() {
    connectTips();
    document.getElementById('language').addEventListener('click', switchLanguage);
    document.getElementById('copyTable').addEventListener('click', copyTable);
    document.getElementById('saveTable').addEventListener('click', () => {
      save(`${stem()}-table.txt`, tableRaw(), 'text/plain');
    });
    document.getElementById('copyStrip').addEventListener('click', copyStrip);
    document.getElementById('saveStrip').addEventListener('click', () => {
      save(`${stem()}-view${view()}-strip.svg`, pictureSvg('Picture2'), 'image/svg+xml');
    });
    document.getElementById('copyLink').addEventListener('click', copyLink);
    document.getElementById('helpButton').addEventListener('click', showHelp);
    document.addEventListener('keydown', onKey);
    // Ctrl+C with nothing selected copies the table, as in the window.
    VelmoraCopying.fallback = () => {
      const selection = window.getSelection();
      if (selection && !selection.isCollapsed && String(selection) !== '') return null;
      if (!shown.runOnDisplay || document.getElementById('help').open) return null;
      setTimeout(() => status(text('velmora_announce_copy', ['number'], [indexOf('Text5')])));
      return tableFormats();
    };
    // A fragment typed or followed, and Back and Forward between the entries the page pushed,
    // whose fragments differ.
    window.addEventListener('hashchange', onAddressChange);
    window.addEventListener('resize', fit);
    document.addEventListener('fullscreenchange', fit);
    window.addEventListener('beforeprint', preparePrint);
  }

  function start() {
    layout = JSON.parse(text('velmora_controls'));
    build();
    connectAids();
    open(location.hash);
    applyLanguage();
    VelmoraPictures.watchRatio(redrawPictures);
    // The first button in tab order has the focus, as in the window; taking it scrolls no page
    // the window is embedded in.
    const first = layout.controls.find((c) => c.kind === 'Button' && c.visible);
    quietFocus = true;
    if (window.top === window) elements[first.name].focus({preventScroll: true});
    quietFocus = false;
    document.body.dataset.ready = 'true';
    performance.mark('velmora-ready');
  }

  return {
    start,
    // For readers and tests: what the page shows, as the module has it.
    state: () => JSON.parse(text('velmora_state')),
    pictureSvg,
    controls: () => layout.controls,
    click: (name) => command(indexOf(name)),
    // Every text in a language the text layer has, or its marking pseudo-translation
    // ("x-marking"), by which a test finds a text that bypasses the translations.
    useLanguage: (code) => {
      asked = code;
      applyLanguage();
    },
    printedStrips: () => strips.slice(),
    // Resolves once the reader's table, filled after a run's frame, is filled.
    readingSettled,
  };
})();

var Module = {
  onRuntimeInitialized: () => VelmoraPage.start(),
};
