#pragma once

// Making controls from the items of a dialog template. Apart from the
// controls themselves, so that each kind of control depends only on what
// they share and the factory alone knows them all.

#include <memory>

class ControlWindow;
class QWidget;
struct DialogItemTemplate;
struct PlatformWindow;

// Creates the control an item of a dialog template describes, as a child
// of |dialog| with its widget in |client|. Unknown classes give a plain
// static control, so a template never fails to load.
std::unique_ptr<ControlWindow> CreateControl(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);
