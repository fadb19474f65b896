/*
 * Stands in for the user: each call records what it was given, then answers at once from a queue
 * the test filled beforehand. Questions, identifier requests and file dialogs each have their own
 * first-in, first-out queue, so answers must be queued in the order their own kind of dialog
 * appears. Both kinds of question share one queue through nextAnswer.
 */
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QDialog>

namespace lexivane {

void ScriptedDialogs::answerFileDialog(std::optional<QString> fileName)
{
    fileAnswers_.push_back(std::move(fileName));
}

void ScriptedDialogs::showMessage(QWidget*, const Message& box)
{
    messages.push_back({box, QApplication::overrideCursor() != nullptr});
    if (whileMessageShows)
        whileMessageShows(box);
}

void ScriptedDialogs::answerQuestion(bool yes)
{
    questionAnswers_.push_back(yes ? Answer::Yes : Answer::No);
}

void ScriptedDialogs::answerQuestion(Answer answer)
{
    questionAnswers_.push_back(answer);
}

Answer ScriptedDialogs::nextAnswer(const Question& question)
{
    questions.push_back({question, QApplication::overrideCursor() != nullptr});
    // Runs before the queue is looked at, so a callback may still queue the answer to this very
    // question.
    if (whileQuestionShows)
        whileQuestionShows(question);
    if (questionAnswers_.empty())
        return Answer::No;
    const Answer answer = questionAnswers_.front();
    questionAnswers_.pop_front();
    return answer;
}

bool ScriptedDialogs::askQuestion(QWidget*, const Question& question)
{
    return nextAnswer(question) == Answer::Yes;
}

Answer ScriptedDialogs::askYesNoCancel(QWidget*, const Question& question, const QString& cancel)
{
    // Recorded ahead of nextAnswer, so whileQuestionShows already finds the button here.
    cancelButtons.push_back(cancel);
    return nextAnswer(question);
}

void ScriptedDialogs::answerIdentifier(std::optional<QString> identifier)
{
    identifierAnswers_.push_back(std::move(identifier));
}

QStringList ScriptedDialogs::questionTexts() const
{
    QStringList texts;
    for (const ShownQuestion& shown : questions)
        texts << shown.question.text;
    return texts;
}

std::optional<QString> ScriptedDialogs::askIdentifier(QWidget*, const IdentifierRequest& request)
{
    identifierRequests.push_back(request);
    if (identifierAnswers_.empty())
        return std::nullopt;
    const QString typed = identifierAnswers_.front().value_or(QString());
    // Read before pop_front destroys the element. It keeps Cancel apart from an empty text: a
    // queued "" comes back as "", a queued std::nullopt as std::nullopt.
    const bool cancelled = !identifierAnswers_.front();
    identifierAnswers_.pop_front();
    if (cancelled)
        return std::nullopt;
    return typed;
}

bool ScriptedDialogs::runFileDialog(QWidget*, FileDialog& dialog)
{
    fileDialogs.push_back(dialog);
    if (fileAnswers_.empty())
        return false;
    const std::optional<QString> answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (!answer)
        return false;
    // Reached only with a name; a cancelled dialog keeps the fileName it came with.
    dialog.fileName = *answer;
    return true;
}

int ScriptedDialogs::runModal(QDialog& dialog)
{
    ++modalDialogs;
    // No event loop is entered, so the dialog is accepted without any input.
    dialog.show();
    dialog.hide();
    return QDialog::Accepted;
}

bool ScriptedDialogs::openLink(const QUrl& link)
{
    links.push_back(link);
    if (whileLinkOpens)
        whileLinkOpens(link);
    return linksOpen;
}

} // namespace lexivane
