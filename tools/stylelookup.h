#pragma once

#include "compose/searchboxstyle.h"

#include <QString>

#include <optional>

// Where searchbox-compose finds the styles that --style names: in the
// per-user working directory that the launcher prepares for the program,
// ${XDG_DATA_HOME:-~/.local/share}/searchbox-designer (a relative
// XDG_DATA_HOME is ignored, as there), the seller's own styles in styles.db
// and the shipped ones in the seller's copy of search.db. Before the program
// has run once there is no copy: the shipped styles are then read from the
// installed search.db (share/searchbox-designer beside the tools' folder) or,
// in the build tree, from the one beside the tool.

QString userWorkingDirectory();

// The style of that name with its name, a shipped style's caption first,
// else one of the seller's; none when neither has it. Throws DatabaseError
// when a database cannot be read.
std::optional<NamedStyle> styleByName(const QString &name);
