#pragma once

#include <QPixmap>
#include <QSize>

namespace quendel {

// The three looks of a button of the module editor's bar: unavailable (`nero`), normal (`alone`) and
// under the pointer (`azzurro`).
enum class EditorButtonLook { Unavailable, Normal, Highlighted };

QPixmap editorButtonPicture(EditorButtonLook look, QSize size);

// The small picture of an input or output panel: plain, or lit (`azzurro`) when the point carries
// values or functions of its own.
QPixmap pointPicture(bool lit, int size);
// The dark picture (`nero`) of a normally closed output, whose options do not open.
QPixmap darkPointPicture(int size);

} // namespace quendel
