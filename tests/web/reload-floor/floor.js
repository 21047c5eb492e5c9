// SPDX-License-Identifier: GPL-3.0-or-later
// Marks the page usable as the program's page does, then keeps an offline copy as it does.
'use strict';
document.documentElement.dataset.ready = 'true';
window.planeReadyAt = performance.now();
navigator.serviceWorker.register('service-worker.js');
