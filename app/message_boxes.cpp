#include "app/message_boxes.h"

namespace vexlo {

namespace {

std::unique_ptr<QMessageBox> makeBox(QWidget* owner, const QString& text, const QString& caption,
                                     QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) {
    auto box = std::make_unique<QMessageBox>(icon, caption, text, buttons, owner);
    // The game's texts are laid out by hand with line breaks and leading spaces; rich text
    // would fold the spaces.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

} // namespace

std::unique_ptr<QMessageBox> makeInformationBox(QWidget* owner, const QString& text) {
    auto box =
        makeBox(owner, text, QStringLiteral("Vexlo"), QMessageBox::Information, QMessageBox::Ok);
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

bool ModalMessageBoxes::askYesNo(QWidget* owner, const QString& text, const QString& caption) {
    return makeQuestionBox(owner, text, caption)->exec() == QMessageBox::Yes;
}

void ModalMessageBoxes::runDialog(QDialog& dialog) {
    dialog.exec();
}

} // namespace vexlo
