// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace velmora {

class Form1;

// Makes Qt announce the window, the picture boxes and the table box as this program's own, and
// leave out hidden controls. Runs before the first control is built, as Qt keeps the first
// interface it makes for each control.
void InstallAccessibleInterfaces();

// Takes a control that is never shown out of the accessibility tree: its window does not list it,
// and the interface Qt gives for it is invalid, with no text and no actions, so a screen reader
// can neither read nor press it.
void KeepFromAssistiveTools(QWidget* control);

// Announces a disabled line box as a display: a screen reader reads its text but cannot change it.
void AnnounceAsDisplay(QLineEdit* control);

// Tooltips and accessible names, set once when the controls are built. Nothing visible changes:
// a tooltip appears only when the pointer rests on a button.
void LabelControls(Form1& form);

// Accessible descriptions of the three pictures, brought up to date after every command. Each
// says in words what its picture box shows now, or that it is empty.
void DescribePictures(Form1& form);
// The accessible descriptions of Command1 and Command16: the current choice, then what the
// button does.
void DescribeChoices(Form1& form);

// The table's accessible description: the explanation of the line the caret is on, kept up to
// date as the caret moves (FollowTableCaret, once).
void DescribeTableLine(Form1& form);
void FollowTableCaret(Form1& form);

// What a reader hears after a copy to the clipboard.
QString TableCopiedText();
QString PictureCopiedText(const QWidget& picture);

}  // namespace velmora
