#pragma once
// Finds texts on screen that do not fit where they are shown: elided or cut at a line limit,
// running past their own box, or past an ancestor that clips them. For the scripted pictures
// (CHESTBOUND_SCENE_TEXTS) and the window tests that check every language fits.
#include <QStringList>

class QQuickItem;

namespace qtfront {

// One line per misfit: the text, what went wrong, the sizes, and the named items it sits in.
QStringList misfit_texts(QQuickItem* root);

}  // namespace qtfront
