// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/file_dialogs.h"

#include <QFileDialog>

namespace vexlo {

// Passes the caption, start folder and filter unchanged to QFileDialog's static functions, which
// block until the player chooses or cancels.
QString StandardFileDialogs::saveFileName(QWidget* owner, const QString& caption,
                                          const QString& folder, const QString& filter) {
    return QFileDialog::getSaveFileName(owner, caption, folder, filter);
}

// Accepts only an existing file, whereas the save dialog also takes a new name.
QString StandardFileDialogs::openFileName(QWidget* owner, const QString& caption,
                                          const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(owner, caption, folder, filter);
}

} // namespace vexlo
