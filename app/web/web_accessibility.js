// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: a control's name where its caption does not say it, the
// captions that head a part of the window as headings, the picture as an image with a name and
// a description that follows each picture, and after every picture a short word of what
// changed, said when the reader is idle (a polite live region).
'use strict';

planePage.accessibility = (() => {
  const descriptionOf = (row) => `${planePage.window.control(row).id}-description`;
  // The captions that head the fields, each plane's, and the view's steps; the page's own
  // heading, the program's name, is the first level.
  const headingLevels = { Label6: 2, Label7: 3, Label11: 3, Label22: 2 };
  const news = document.getElementById('picture-news');
  let repeated = false;   // the same words again are news again

  return {
    name(element, accessibleName) {
      if (accessibleName !== '') element.setAttribute('aria-label', accessibleName);
    },

    caption(element) {
      const level = headingLevels[element.id];
      if (!level) return;
      element.setAttribute('role', 'heading');
      element.setAttribute('aria-level', level);
    },

    // A new picture after a press of the button in `row`.
    pictureChanged(row) {
      const button = planePage.window.control(row);
      const name = button.getAttribute('aria-label') || button.textContent;
      this.say(button.id === 'Button1' ? 'Presek ravnin je izrisan.' : `${name}: nova slika.`);
    },

    // A new picture after a hand or a key on it: the view it shows.
    viewChanged(words) {
      this.say(words);
    },

    say(words) {
      repeated = news.textContent.startsWith(words) && !repeated;
      news.textContent = repeated ? `${words}\u00a0` : words;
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
