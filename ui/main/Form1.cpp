/*
 * Builds a fixed-size dialog with a text box and a Print button, sized and placed from twip
 * measures. Each click of Print appends the game's railroad list block to the box's current text.
 * The game is held by reference, so the dialog must not outlive it.
 */
#include "ui/main/Form1.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/Texts.h"
#include "ui/common/PasteGuard.h"
#include "ui/common/Twips.h"

namespace deedhold::ui {

Form1::Form1(const modDeedhold& game, QWidget* parent) : QDialog(parent), game_(game) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  setFixedSize(Px(9285), Px(5670));

  txtProps_ = new QPlainTextEdit(this);
  txtProps_->setObjectName(QStringLiteral("txtProps"));
  txtProps_->setGeometry(TwipsRect(270, 750, 8805, 4515));
  txtProps_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  GuardPaste(txtProps_);
  txtProps_->setAccessibleName(QString::fromLatin1(texts::kPropertyListTextName));

  auto* cmdPrint = new QPushButton(QStringLiteral("Print"), this);
  cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
  cmdPrint->setGeometry(TwipsRect(3870, 120, 1215, 495));
  connect(cmdPrint, &QPushButton::clicked, this, &Form1::PrintClicked);

  setTabOrder(txtProps_, cmdPrint);
  // Tab runs from the box to Print, and the box has the focus when the dialog opens.
  txtProps_->setFocus();
}

void Form1::PrintClicked() {
  // Appended to whatever the box holds, typed text included.
  txtProps_->setPlainText(txtProps_->toPlainText() + QString::fromStdString(texts::RailroadListBlock(game_)));
}

}  // namespace deedhold::ui

#include "moc_Form1.cpp"
