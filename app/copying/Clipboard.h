// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "export/ExportRequest.h"

namespace velmora {

class Form1;
class PictureBox;

// The device pixel ratio of a copied PNG: twice the screen's, at least 2, so that a picture
// pasted into a projected slide stays sharp. Save keeps the screen's ratio.
double CopyScale(double devicePixelRatio);

// A picture on the clipboard in velmora-export's bytes: pixels for office programs, the drawing
// itself for vector editors. Trimmed, only its drawn part: velmora-export picture --trim.
void CopyPictureToClipboard(ExportRequest::Picture picture, const PictureBox& box,
                            bool trim = false);

// The table in Text5 on the clipboard as text, and as rows and columns in the language of the
// window's texts.
void CopyTableToClipboard(const Form1& form);

}  // namespace velmora
