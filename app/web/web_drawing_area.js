// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area: a canvas that shows the picture the program gives it, its backing store the
// picture's own pixels, which the window sizes to whole device pixels on the screen.
'use strict';

planePage.drawingArea = (() => {
  const element = (row) => planePage.window.control(row);

  return {
    // Calls `changed` whenever the canvas's size in device pixels changes (a zoom, another
    // screen, a new layout), and notes that size on the canvas (data-device-width, -height).
    watch(canvas, changed) {
      const observer = new ResizeObserver(([entry]) => {
        const box = entry.devicePixelContentBoxSize?.[0];
        const ratio = window.devicePixelRatio || 1;
        canvas.dataset.deviceWidth = box ? box.inlineSize
          : Math.round(entry.contentRect.width * ratio);
        canvas.dataset.deviceHeight = box ? box.blockSize
          : Math.round(entry.contentRect.height * ratio);
        changed();
      });
      try {
        observer.observe(canvas, { box: 'device-pixel-content-box' });
      } catch {
        observer.observe(canvas);   // a browser without it: the CSS size times the ratio
      }
    },

    create(row, name, width, height, accessibleName) {
      const canvas = document.createElement('canvas');
      canvas.id = name;
      canvas.width = width;
      canvas.height = height;
      canvas.dataset.width = width;
      canvas.dataset.height = height;
      planePage.window.keep(row, canvas);
      planePage.accessibility.picture(canvas, accessibleName);
    },

    // The picture's pixels, R, G, B, A, straight onto the canvas; only the changed part is
    // copied. A picture of another size (another screen scale) sizes the canvas anew.
    showPicture(row, rgba, width, height, left, top, right, bottom) {
      const canvas = element(row);
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        left = 0; top = 0; right = width; bottom = height;
      }
      if (right <= left || bottom <= top) return;
      const pixels = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset,
                                                         rgba.length), width, height);
      canvas.getContext('2d').putImageData(pixels, 0, 0, left, top, right - left, bottom - top);
    },
  };
})();
