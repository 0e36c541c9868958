// Message boxes and input boxes as the windows use them: a text, a title
// that defaults to the application's display name, OK, Yes/No or Yes/No/Cancel, an optional
// icon.
//
// Seam: while a BoxSeam exists no box appears; it records every box asked
// for and answers questions and input boxes from its queues.
#pragma once

#include "seam.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QWidget;

namespace platform {

QString defaultTitle(); // QGuiApplication::applicationDisplayName()

// YesNoRequired: Yes and No, where Escape and the frame's close button are no answer, for a
// question whose No loses work and which cannot be stepped back from.
enum class Buttons { Ok, YesNo, YesNoCancel, YesNoRequired };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Yes, No, Cancel };

// A box with OK only. Lone carriage returns in the text show as line breaks.
void message(const QString& text, const QString& title = defaultTitle(), Icon icon = Icon::None);
// A Yes/No question; true only when the answer is Yes. Enter gives the default button's
// answer (Yes unless told otherwise), Escape gives No.
bool ask(const QString& text, const QString& title = defaultTitle(), Icon icon = Icon::None,
         Answer defaultButton = Answer::Yes);
// The general form of both, and of a Yes/No/Cancel question: there Enter gives the default
// button's answer too, and Escape gives Cancel. A YesNoRequired question shows Yes and No
// only, and gives Cancel for Escape or its frame closed, as a Yes/No/Cancel question does.
// defaultButton counts for questions only.
Answer messageBox(const QString& text, Buttons buttons, Icon icon = Icon::None,
                  const QString& title = defaultTitle(), Answer defaultButton = Answer::Yes);
// The typed answer, or an empty text when the box is cancelled.
QString inputBox(const QString& prompt, const QString& title = defaultTitle(),
                 const QString& proposed = {});

// The window boxes are shown over: the registered main window, else the active one.
QWidget* boxParent();

struct ShownBox {
    enum Kind { Message, Input } kind = Message;
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString proposed;                  // input boxes only
    Answer defaultButton = Answer::Ok; // the button Enter presses
};

class BoxSeam : public Seam<BoxSeam> {
  public:
    // Answers for questions, in order; when none is queued the default answer (No unless
    // changed) is given. Escape or the frame's close is the answer the real box gives for
    // them: No in a Yes/No question, Cancel in the others.
    void queueAnswer(Answer answer) { answers_.push_back(answer); }
    void setDefaultAnswer(Answer answer) { defaultAnswer_ = answer; }
    // Typed answers for input boxes, in order; none queued: an empty text.
    void queueInput(const QString& text) { inputs_.push_back(text); }
    // Called as each box is recorded, where the real box would be open, so a test can
    // look at the windows as they stand behind it.
    void setWhileShown(std::function<void()> look) { whileShown_ = std::move(look); }

    const QList<ShownBox>& shown() const { return shown_; }
    QStringList texts() const; // the text of every box, in order
    void clearShown() { shown_.clear(); }

  private:
    friend Answer messageBox(const QString&, Buttons, Icon, const QString&, Answer);
    friend QString inputBox(const QString&, const QString&, const QString&);

    void record(const ShownBox& box);

    QList<ShownBox> shown_;
    std::function<void()> whileShown_;
    std::deque<Answer> answers_;
    std::deque<QString> inputs_;
    Answer defaultAnswer_ = Answer::No;
};

} // namespace platform
