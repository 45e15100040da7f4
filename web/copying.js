// SPDX-License-Identifier: Apache-2.0
// The page's clipboard and downloads: what the window copies, in the formats it copies, and a
// download with a word to the reader where the browser refuses the clipboard or downloads.
'use strict';

const VelmoraCopying = (() => {
  // What the next copy event writes, set by copyFormats for the moment of execCommand('copy').
  let pending = null;

  // The copy event writes every format at once, without a permission; it is also what Ctrl+C
  // with nothing selected raises.
  function onCopy(event) {
    const formats = pending || (VelmoraCopying.fallback && VelmoraCopying.fallback());
    if (!formats) return;
    for (const [type, value] of Object.entries(formats)) event.clipboardData.setData(type, value);
    event.preventDefault();
  }

  // Text formats on the clipboard; true when the browser took them.
  function copyFormats(formats) {
    pending = formats;
    try {
      return document.execCommand('copy');
    } catch (e) {
      return false;
    } finally {
      pending = null;
    }
  }

  // A picture as PNG (a promise of it) with the SVG beside it where the browser takes both, else
  // the PNG alone. Resolves to true when the clipboard took it.
  async function copyPicture(svg, png) {
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined') {
      return false;
    }
    const svgBlob = new Blob([svg], {type: 'image/svg+xml'});
    const tries = [];
    if (!ClipboardItem.supports || ClipboardItem.supports('image/svg+xml')) {
      tries.push({'image/png': png, 'image/svg+xml': svgBlob});
    }
    tries.push({'image/png': png});
    for (const items of tries) {
      try {
        await navigator.clipboard.write([new ClipboardItem(items)]);
        return true;
      } catch (e) {
        // the next, smaller set of formats, or the download
      }
    }
    return false;
  }

  // A file handed to the browser's downloads. A sandboxed frame without downloads drops it
  // silently; that frame is known by its sandbox, so the reader is told instead of "saved".
  function download(name, value, type) {
    if (downloadsBlocked()) return false;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(value instanceof Blob ? value : new Blob([value], {type}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    return true;
  }

  function downloadsBlocked() {
    if (window.top === window) return false;
    try {
      const frame = window.frameElement;
      if (frame) return frame.hasAttribute('sandbox') && !frame.sandbox.contains('allow-downloads');
    } catch (e) {
      // a frame of another origin: its sandbox cannot be read from here
    }
    // A sandbox without same-origin gives the page an opaque origin (file:// pages have one too);
    // whether that sandbox allows downloads cannot be read, and a blocked download says nothing.
    return window.origin === 'null' && location.protocol !== 'file:';
  }

  document.addEventListener('copy', onCopy);
  return {copyFormats, copyPicture, download, fallback: null};
})();
