// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's standard dialogs for choosing a file behind one small interface, so tests
// choose the file without putting a dialog on screen.

#include <QString>

class QWidget;

namespace vexlo {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The file the player chose to write, or to read; empty when they cancelled. `folder` is
    // where the dialog starts, `filter` the kinds of file it lists ("Name (*.ending)").
    virtual QString saveFileName(QWidget* owner, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString openFileName(QWidget* owner, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
};

// QFileDialog's own, run modally: its nested event loop keeps timers and painting going.
class StandardFileDialogs final : public FileDialogs {
  public:
    QString saveFileName(QWidget* owner, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString openFileName(QWidget* owner, const QString& caption, const QString& folder,
                         const QString& filter) override;
};

} // namespace vexlo
