// SPDX-License-Identifier: Apache-2.0
// The page's script: builds the fifteen controls from the window's table, runs the commands in
// the WebAssembly module on clicks and shows the state it gives after each one.
'use strict';

const VelmoraPage = (() => {
  const TWIPS_PER_PIXEL = 15;
  const FRAME_PIXELS = 1;
  let layout = null;   // the controls' table
  let shown = null;    // the state as last shown
  const elements = {};  // control name -> element
  const svgs = {};      // picture box name -> its SVG document as the exporter writes it
  const pictureKeys = {};  // picture box name -> "clears/ops" of the picture shown
  let english = false;
  const translations = {};  // context -> source -> translation, from the window's .ts files

  const text = (name, types = [], args = []) => Module.ccall(name, 'string', types, args);
  const indexOf = (name) => layout.controls.findIndex((c) => c.name === name);

  function readTranslations() {
    for (const script of document.querySelectorAll('script.translation')) {
      const xml = new DOMParser().parseFromString(script.textContent.trim(), 'application/xml');
      for (const context of xml.querySelectorAll('context')) {
        const name = context.querySelector(':scope > name').textContent;
        const messages = (translations[name] = translations[name] || {});
        for (const message of context.querySelectorAll('message')) {
          const source = message.querySelector('source');
          const translation = message.querySelector('translation');
          if (!source || !translation || translation.getAttribute('type') === 'unfinished') continue;
          if (translation.textContent) messages[source.textContent] = translation.textContent;
        }
      }
    }
  }

  // A button's caption in the chosen language: the window's Japanese, or its English translation.
  function caption(control) {
    if (!english) return control.text;
    return (translations.Form1 || {})[control.text] || control.text;
  }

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
          element.addEventListener('click', () => click(index));
          break;
        case 'TextBox':
          element = document.createElement('input');
          element.type = 'text';
          element.readOnly = true;
          element.value = control.text;
          break;
        case 'MultiLineTextBox':
          element = document.createElement('div');
          element.tabIndex = 0;
          element.setAttribute('role', 'textbox');
          element.setAttribute('aria-readonly', 'true');
          element.setAttribute('aria-multiline', 'true');
          element.setAttribute('aria-label', 'State table');
          element.textContent = control.text;
          break;
        default:
          element = document.createElement('div');
          element.className = 'picture';
          element.setAttribute('role', 'img');
          element.setAttribute('aria-label', control.name);
      }
      place(element, control);
      if (!control.visible) element.tabIndex = -1;
      elements[control.name] = element;
      form.appendChild(element);
    });
    applyLanguage();
  }

  // The SVG document without its XML declaration, as markup of the page.
  function inline(svg) {
    return svg.replace(/^<\?xml[^>]*>\n/, '');
  }

  function show() {
    const state = JSON.parse(text('velmora_state'));
    let turnedOn = null;
    layout.controls.forEach((control, index) => {
      const now = state.controls[index];
      const element = elements[control.name];
      if (control.kind === 'TextBox') {
        if (element.value !== now.text) element.value = now.text;
        element.disabled = !now.enabled;
      } else if (control.kind === 'MultiLineTextBox') {
        if (element.textContent !== now.text) {
          element.textContent = now.text;
          element.scrollTop = 0;
        }
      } else if (control.kind === 'PictureBox') {
        // With a run on display the keyboard reaches each picture, as in the window.
        element.tabIndex = state.runOnDisplay ? 0 : -1;
        const key = `${now.clears}/${now.ops}`;
        if (pictureKeys[control.name] !== key) {
          pictureKeys[control.name] = key;
          svgs[control.name] = text('velmora_picture_svg', ['number'], [index]);
          element.innerHTML = inline(svgs[control.name]);
        }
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
      if (turnedOn && document.activeElement === element) turnedOn.focus();
      element.disabled = true;
    });
    shown = state;
    for (const id of ['copyTable', 'saveTable', 'copyStrip', 'saveStrip']) {
      document.getElementById(id).disabled = !state.runOnDisplay;
    }
    hideTip();
  }

  function click(index) {
    Module.ccall('velmora_click', null, ['number'], [index]);
    show();
  }

  function applyLanguage() {
    for (const control of layout.controls) {
      if (control.kind === 'Button' && control.visible) {
        elements[control.name].textContent = caption(control);
      }
    }
    document.documentElement.lang = english ? 'en' : 'ja';
  }

  // Tooltips: the window's explanation of the strip point or the table line under the pointer.
  const tip = () => document.getElementById('tip');
  function showTip(textToShow, event) {
    if (!textToShow) return hideTip();
    const box = tip();
    box.textContent = textToShow;
    box.hidden = false;
    box.style.left = `${event.clientX + 12}px`;
    box.style.top = `${event.clientY + 16}px`;
  }
  function hideTip() {
    tip().hidden = true;
  }

  // The point under the pointer in twips from the picture's inside corner, at the middle of the
  // pixel, as the window reads it.
  function stripTip(event) {
    const box = elements.Picture2.getBoundingClientRect();
    const x = Math.floor(event.clientX - box.left) - FRAME_PIXELS;
    const y = Math.floor(event.clientY - box.top) - FRAME_PIXELS;
    return text('velmora_explain_strip', ['number', 'number'],
                [(x + 0.5) * TWIPS_PER_PIXEL, (y + 0.5) * TWIPS_PER_PIXEL]);
  }

  function tableLineAt(event) {
    const range = document.caretRangeFromPoint(event.clientX, event.clientY);
    const box = elements.Text5;
    if (!range || !box.contains(range.startContainer)) return -1;
    const before = box.textContent.slice(0, range.startOffset);
    return before.split('\r\n').length - 1;
  }

  function copyText(value, what) {
    const done = () => status(`${what} copied`);
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(value).then(done, () => copyBySelection(value, done));
    } else {
      copyBySelection(value, done);
    }
  }

  function copyBySelection(value, done) {
    const area = document.createElement('textarea');
    area.value = value;
    document.body.appendChild(area);
    area.select();
    document.execCommand('copy');
    area.remove();
    done();
  }

  function download(name, value, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([value], {type}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    status(`${name} saved`);
  }

  function status(message) {
    document.getElementById('status').textContent = message;
  }

  // The window's suggested file names: velmora-cz-marked0-table.txt, ...-view0-strip.svg.
  function stem() {
    return `velmora-${shown.circuitKind === 0 ? 'cz' : 'cx'}-marked${shown.markedState}`;
  }
  function view() {
    return shown.circuitKind === 0 ? shown.czViewIndex : shown.cxViewIndex;
  }
  // Plain line breaks, as the window copies the table.
  const tableText = () => elements.Text5.textContent.replaceAll('\r\n', '\n');

  function connectAids() {
    elements.Picture2.addEventListener('mousemove', (event) => showTip(stripTip(event), event));
    elements.Picture2.addEventListener('mouseleave', hideTip);
    elements.Text5.addEventListener('mousemove', (event) => {
      showTip(text('velmora_explain_table_line', ['number'], [tableLineAt(event)]), event);
    });
    elements.Text5.addEventListener('mouseleave', hideTip);
    for (const [name, explain] of [['Picture1', 'velmora_explain_marked_state'],
                                   ['Picture4', 'velmora_explain_view']]) {
      elements[name].addEventListener('mousemove', (event) => showTip(text(explain), event));
      elements[name].addEventListener('mouseleave', hideTip);
    }
    const englishBox = document.getElementById('english');
    englishBox.addEventListener('change', () => {
      english = englishBox.checked;
      applyLanguage();
    });
    document.getElementById('copyTable').addEventListener('click', () => {
      copyText(tableText(), 'Table');
    });
    document.getElementById('saveTable').addEventListener('click', () => {
      download(`${stem()}-table.txt`, elements.Text5.textContent, 'text/plain');
    });
    document.getElementById('copyStrip').addEventListener('click', () => {
      copyText(svgs.Picture2, 'Picture');
    });
    document.getElementById('saveStrip').addEventListener('click', () => {
      download(`${stem()}-view${view()}-strip.svg`, svgs.Picture2, 'image/svg+xml');
    });
    document.getElementById('helpButton').addEventListener('click', showHelp);
    document.addEventListener('keydown', (event) => {
      if (event.key === 'F1') {
        event.preventDefault();
        showHelp();
      }
    });
  }

  function showHelp() {
    const dialog = document.getElementById('help');
    if (!dialog.open) dialog.showModal();
  }

  function start() {
    readTranslations();
    layout = JSON.parse(text('velmora_controls'));
    build();
    connectAids();
    show();
    // The first button in tab order has the focus, as in the window.
    const first = layout.controls.find((c) => c.kind === 'Button' && c.visible);
    elements[first.name].focus();
    document.body.dataset.ready = 'true';
    performance.mark('velmora-ready');
  }

  return {
    start,
    // For readers and tests: what the page shows, as the module has it.
    state: () => JSON.parse(text('velmora_state')),
    pictureSvg: (name) => svgs[name],
    controls: () => layout.controls,
    click: (name) => click(indexOf(name)),
  };
})();

var Module = {
  onRuntimeInitialized: () => VelmoraPage.start(),
};
