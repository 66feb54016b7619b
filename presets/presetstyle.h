#pragma once

#include "compose/searchboxstyle.h"
#include "presets/presetstore.h"

#include <QString>

#include <optional>

// The shipped presets as styles.

// The style that loading a shipped preset applies: its seven fields (the two
// pictures, the two widths, the box's height, the button's caption, the
// text's indent) and the border switched off (width 0), since the preset's
// pictures draw the outline themselves. Every other field keeps the design's
// value.
SearchBoxStyle presetAsStyle(const StylePreset &preset);

// The shipped style at the chooser's position under its caption, read from
// the store. Throws DatabaseError as PresetStore::load does.
NamedStyle shippedStyle(PresetStore &store, int position);

// The chooser's position of the shipped style that the name names: its
// caption, its display name or its English name (storedvalues.h); else -1.
int shippedStylePosition(const QString &name);
