// SPDX-License-Identifier: Apache-2.0
// The picture boxes as the window draws them: the module draws a display list into pixels at the
// screen's device pixel ratio with the window's stroke rules, and a canvas of that many device
// pixels shows them one for one. The SVG, for copying, saving and printing, is made when asked.
'use strict';

const VelmoraPictures = (() => {
  // Picture box name -> the key of the display list its canvas shows.
  const shown = {};
  // Picture box name -> {key, svg} of the last SVG made.
  const svgs = {};
  // Picture box name -> the ratio its canvas is drawn at.
  const ratios = {};
  // The window's scale on the page.
  let zoom = 1;
  // Picture box name -> its own scale, where the page lays it out scaled.
  let own = {};

  // The screen's device pixels to a CSS pixel of a picture as it is shown: the pictures are
  // drawn at the window's zoom times the screen's ratio, as the window draws them.
  const scaleOf = (name) => own[name] || zoom;
  const wanted = (name) => (window.devicePixelRatio || 1) * scaleOf(name);

  // The module's pixels of a picture at a ratio as image data, or null: a view of the module's
  // memory, not a copy, valid until the module is called again (putImageData copies it).
  function pixelsAt(index, at) {
    const words = Module.ccall('velmora_picture_pixels', 'number', ['number', 'number'],
                               [index, at]);
    if (!words) return null;
    const [width, height, pixels] = Module.HEAP32.subarray(words >> 2, (words >> 2) + 3);
    const bytes = new Uint8ClampedArray(Module.HEAPU8.buffer, pixels, width * height * 4);
    return new ImageData(bytes, width, height);
  }

  // The module's pixels at the ratio into the box's canvas, sized in device pixels and laid out
  // at that size in CSS pixels, so that each of its pixels is one of the screen's.
  function draw(element, index, key) {
    const ratio = wanted(element.id);
    const image = pixelsAt(index, ratio);
    if (!image) return;
    const {width, height} = image;
    let canvas = element.querySelector('canvas');
    if (!canvas) {
      canvas = document.createElement('canvas');
      canvas.setAttribute('aria-hidden', 'true');
      element.replaceChildren(canvas);
    }
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${height / ratio}px`;
    // Under the window's scale a canvas maps onto the screen one for one only up to rounding,
    // which smoothing would blur.
    canvas.style.imageRendering = scaleOf(element.id) !== 1 ? 'pixelated' : '';
    canvas.getContext('2d').putImageData(image, 0, 0);
    canvas.dataset.key = key;
    canvas.dataset.ratio = String(ratio);
    ratios[element.id] = ratio;
    drawn.add(canvas);
  }

  // The canvas moved by less than a device pixel onto the screen's pixel grid, where a scaled
  // window would put it between two: its pixels are then the screen's, one for one. Unscaled,
  // the browser's layout puts it on the grid itself. The canvas is measured as it stands, its
  // shift taken off: taking the shift away to measure would lay the page out once more.
  // Canvas -> [x, y], its shift in the window's CSS pixels.
  const shifts = new WeakMap();
  function snap(canvas, ratio) {
    const device = window.devicePixelRatio || 1;
    // Device pixels to a CSS pixel of the window, which its zoom scales.
    const local = device * zoom;
    const [sx, sy] = shifts.get(canvas) || [0, 0];
    let dx = 0;
    let dy = 0;
    if (ratio !== device) {
      const box = canvas.getBoundingClientRect();
      const left = box.left * device - sx * local;
      const top = box.top * device - sy * local;
      dx = (Math.round(left) - left) / local;
      dy = (Math.round(top) - top) / local;
      if (Math.abs(dx * local) <= 1e-3 && Math.abs(dy * local) <= 1e-3) dx = dy = 0;
    }
    // Where it stands already to within a millionth of a pixel, it stays.
    if (Math.abs(dx - sx) < 1e-6 && Math.abs(dy - sy) < 1e-6) return;
    shifts.set(canvas, [dx, dy]);
    canvas.style.transform = dx || dy ? `translate(${dx}px, ${dy}px)` : '';
  }

  // The canvases drawn since the last snap onto the grid, once the page has made every change
  // of a step: one layout for all of them, the one the frame needs anyway. All of them, as after
  // the window moved or was scaled.
  const drawn = new Set();
  function snapDrawn(all) {
    if (all) document.querySelectorAll('.picture canvas').forEach((canvas) => drawn.add(canvas));
    for (const canvas of drawn) snap(canvas, Number(canvas.dataset.ratio));
    drawn.clear();
  }

  // A picture box's picture, drawn again only when its display list changed: key names the list
  // ("clears/ops", which every drawing changes).
  function show(element, index, key) {
    if (shown[element.id] === key && ratios[element.id] === wanted(element.id)) return;
    shown[element.id] = key;
    draw(element, index, key);
  }

  // The picture as the exporter's SVG document, made once for each display list asked for.
  function svg(name, index, key) {
    const kept = svgs[name];
    if (kept && kept.key === key) return kept.svg;
    const made = Module.ccall('velmora_picture_svg', 'string', ['number'], [index]);
    svgs[name] = {key, svg: made};
    return made;
  }

  // The picture as a PNG at a scale, drawn as the window draws it: a promise of a Blob.
  function png(index, scale) {
    return new Promise((resolve, reject) => {
      const image = pixelsAt(index, scale);
      if (!image) return reject(new Error('no picture'));
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      canvas.getContext('2d').putImageData(image, 0, 0);
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png');
    });
  }

  // Calls redraw when the page moves to a screen of another ratio or is zoomed: the resolution
  // query tells a move between screens, a resize the browser's zoom (and a ratio emulated).
  function watchRatio(redraw) {
    const changed = () => {
      if (Object.keys(ratios).some((name) => ratios[name] !== wanted(name))) redraw();
    };
    const watch = () => {
      window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
        changed();
        watch();
      }, {once: true});
    };
    watch();
    window.addEventListener('resize', changed);
  }

  // The window shown at a scale (a transform of the page's), and pictures that the page lays
  // out at a scale of their own (name -> scale): the next show draws at them.
  const setZoom = (scale, pictures = {}) => {
    const sound = (value) => value > 0 && Number.isFinite(value);
    zoom = sound(scale) ? scale : 1;
    own = Object.fromEntries(Object.entries(pictures).filter(([, value]) => sound(value)));
  };

  return {show, svg, png, watchRatio, setZoom, snapDrawn, ratio: () => wanted('')};
})();
