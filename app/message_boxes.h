// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal boxes of the main window behind one small interface, so tests answer them without
// putting anything on screen. The real implementation runs each box modally: its nested event
// loop keeps timers and painting going while the user's input goes to the box alone.

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <memory>

namespace vexlo {

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Caption "Vexlo", the information icon and OK; returns when it is closed.
    virtual void showMessage(QWidget* owner, const QString& text) = 0;
    // A file that could not be saved or opened: as a message, with the warning icon.
    virtual void showFailure(QWidget* owner, const QString& text) { showMessage(owner, text); }
    // The given caption, Yes and No and no icon; true for Yes.
    virtual bool askYesNo(QWidget* owner, const QString& text, const QString& caption) = 0;
    // Runs a dialog modally and returns when it is closed.
    virtual void runDialog(QDialog& dialog) = 0;
};

// The boxes as the player sees them (built, not shown).
std::unique_ptr<QMessageBox> makeInformationBox(QWidget* owner, const QString& text);
std::unique_ptr<QMessageBox> makeFailureBox(QWidget* owner, const QString& text);
std::unique_ptr<QMessageBox> makeQuestionBox(QWidget* owner, const QString& text,
                                             const QString& caption);

class ModalMessageBoxes final : public MessageBoxes {
  public:
    void showMessage(QWidget* owner, const QString& text) override;
    void showFailure(QWidget* owner, const QString& text) override;
    bool askYesNo(QWidget* owner, const QString& text, const QString& caption) override;
    void runDialog(QDialog& dialog) override;
};

} // namespace vexlo
