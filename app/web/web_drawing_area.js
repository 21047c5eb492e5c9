// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area: a canvas that shows the picture the program gives it, at the page's scale.
'use strict';

planePage.drawingArea = (() => {
  const element = (row) => planePage.window.control(row);

  return {
    create(row, name, width, height, accessibleName) {
      const canvas = document.createElement('canvas');
      canvas.id = name;
      canvas.width = width;
      canvas.height = height;
      canvas.dataset.width = width;
      canvas.style.setProperty('--w', width);
      canvas.style.setProperty('--h', height);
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
