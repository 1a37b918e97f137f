#pragma once

class QWidget;

// Brings |widget|'s window up to date on the screen now: pending paints are
// done and the window system's own events (showing, exposing) handled, but
// no user input is dispatched. For windows that must move while the
// program is busy in a long loop, as a progress window does.
void PaintNow(QWidget* widget);
