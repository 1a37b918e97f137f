#pragma once

// Making controls from the items of a dialog template. Apart from the
// controls themselves, so that each kind of control depends only on what
// they share and the factory alone knows them all.

#include <cstddef>
#include <memory>
#include <vector>

class ControlWindow;
class QWidget;
struct DialogBaseUnits;
struct DialogItemTemplate;
struct PlatformWindow;

using Controls = std::vector<std::unique_ptr<ControlWindow>>;

// The controls of a template's |count| |items|, in the template's order,
// placed in |client| by |units| and shown as their styles say.
Controls CreateControls(const DialogItemTemplate* items, std::size_t count, PlatformWindow* dialog, QWidget* client,
                        const DialogBaseUnits& units);

// The one of |controls| with |id|, or null.
PlatformWindow* FindControl(const Controls& controls, int id);
