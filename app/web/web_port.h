// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's port on a web page: each operation calls into the page's script
// (app/web/page.js), which keeps the page's elements, one per component, with the component's
// name as the element's id. What the user does comes back through the functions the page calls
// (PageClick and the others in web_port.cpp).

#include <memory>

#include "app/window_port.h"

// The port on this page. One at a time: the page's elements are the window's.
std::unique_ptr<TWindowPort> StartWebPort();
