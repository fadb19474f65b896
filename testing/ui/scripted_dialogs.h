#pragma once

// A dialog answerer for tests: records every dialog the window opens and answers at once.

#include "ui/platform/dialogs.h"

#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace lexivane {

class ScriptedDialogs final : public Dialogs {
public:
    struct ShownMessage {
        Message message;
        bool busyCursor; // whether the busy cursor was on while it showed
    };

    struct ShownQuestion {
        Question question;
        bool busyCursor;
    };

    // The answer to the next question: true for its "yes" button. A question with no answer
    // left is answered "no".
    void answerQuestion(bool yes);
    // The same for a question with three buttons; one with no answer left is answered "no",
    // as one with two is. A Cancel answers a two-button question "no".
    void answerQuestion(Answer answer);

    // The answer to the next file dialog: a file name, or std::nullopt for Cancel.
    // A file dialog with no answer left is cancelled.
    void answerFileDialog(std::optional<QString> fileName);

    // The answer to the next identifier question: the text typed, or std::nullopt for
    // Cancel. One with no answer left is cancelled.
    void answerIdentifier(std::optional<QString> identifier);

    void showMessage(QWidget* parent, const Message& box) override;
    bool askQuestion(QWidget* parent, const Question& question) override;
    Answer askYesNoCancel(QWidget* parent, const Question& question, const QString& cancel) override;
    std::optional<QString> askIdentifier(QWidget* parent, const IdentifierRequest& request) override;
    bool runFileDialog(QWidget* parent, FileDialog& dialog) override;
    int runModal(QDialog& dialog) override;
    bool openLink(const QUrl& link) override;

    std::vector<ShownMessage> messages;
    // Runs while each message shows, after it is recorded: the state behind a modal box.
    std::function<void(const Message&)> whileMessageShows;
    std::vector<ShownQuestion> questions;
    // The text of each question, in order.
    QStringList questionTexts() const;
    // The third button of each question that had one, in order.
    QStringList cancelButtons;
    // Runs while each question shows, after it is recorded.
    std::function<void(const Question&)> whileQuestionShows;
    std::vector<IdentifierRequest> identifierRequests;
    std::vector<FileDialog> fileDialogs; // as each was shown, before its answer
    int modalDialogs = 0;
    std::vector<QUrl> links;
    // What openLink answers: false stands for a desktop without a browser or mail program.
    bool linksOpen = true;
    // Runs as each link is handed over, after it is recorded.
    std::function<void(const QUrl&)> whileLinkOpens;

private:
    Answer nextAnswer(const Question& question);

    std::deque<Answer> questionAnswers_;
    std::deque<std::optional<QString>> identifierAnswers_;
    std::deque<std::optional<QString>> fileAnswers_;
};

} // namespace lexivane
