// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/message_boxes.h"

#include <QAbstractButton>

#include "app/translations.h"

namespace vexlo {

namespace {

// Qt names the standard buttons itself, in English unless its own translation is installed.
// Where the program's translation names them, it does; elsewhere the platform's names stay.
void nameButtons(QMessageBox& box) {
    struct Name {
        QMessageBox::StandardButton button;
        const char* english;
    };
    const Name names[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("vexlo", "OK")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("vexlo", "&Yes")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("vexlo", "&No")},
    };
    for (const Name& name : names) {
        QAbstractButton* button = box.button(name.button);
        const QString text = uiText(name.english);
        if (button != nullptr && text != QLatin1String(name.english)) {
            button->setText(text);
        }
    }
}

std::unique_ptr<QMessageBox> makeBox(QWidget* owner, const QString& text, const QString& caption,
                                     QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) {
    auto box = std::make_unique<QMessageBox>(icon, caption, text, buttons, owner);
    // The game's texts are laid out by hand with line breaks and leading spaces; rich text
    // would fold the spaces.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    nameButtons(*box);
    return box;
}

} // namespace

std::unique_ptr<QMessageBox> makeInformationBox(QWidget* owner, const QString& text) {
    auto box =
        makeBox(owner, text, QStringLiteral("Vexlo"), QMessageBox::Information, QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

std::unique_ptr<QMessageBox> makeFailureBox(QWidget* owner, const QString& text) {
    auto box = makeBox(owner, text, QStringLiteral("Vexlo"), QMessageBox::Warning, QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

std::unique_ptr<QMessageBox> makeQuestionBox(QWidget* owner, const QString& text,
                                             const QString& caption) {
    auto box =
        makeBox(owner, text, caption, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

void ModalMessageBoxes::showMessage(QWidget* owner, const QString& text) {
    makeInformationBox(owner, text)->exec();
}

void ModalMessageBoxes::showFailure(QWidget* owner, const QString& text) {
    makeFailureBox(owner, text)->exec();
}

bool ModalMessageBoxes::askYesNo(QWidget* owner, const QString& text, const QString& caption) {
    return makeQuestionBox(owner, text, caption)->exec() == QMessageBox::Yes;
}

void ModalMessageBoxes::runDialog(QDialog& dialog) {
    dialog.exec();
}

} // namespace vexlo
