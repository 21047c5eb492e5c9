// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: a control's name where its caption does not say it, and the
// picture as an image with a name and a description that follows each picture.
'use strict';

planePage.accessibility = (() => {
  const descriptionOf = (row) => `${planePage.window.control(row).id}-description`;

  return {
    name(element, accessibleName) {
      if (accessibleName !== '') element.setAttribute('aria-label', accessibleName);
    },

    // The description is a hidden paragraph of the form, which the canvas points to.
    picture(canvas, accessibleName) {
      canvas.setAttribute('role', 'img');
      this.name(canvas, accessibleName);
      const words = document.createElement('p');
      words.id = `${canvas.id}-description`;
      words.hidden = true;
      planePage.window.form.append(words);
      canvas.setAttribute('aria-describedby', words.id);
    },

    setDescription(row, words) {
      document.getElementById(descriptionOf(row)).textContent = words;
    },
  };
})();
