#pragma once
// A message service for tests: records every box, input and save-file question in order and
// answers from scripts. Unscripted boxes answer with their cancelling button (Cancel, No, else
// OK), so a forgotten script never confirms anything; unscripted inputs and file questions are
// cancelled.
#include "dialogs/Messages.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace brexa {

class RecordingMessageService : public MessageService {
public:
    struct Record {
        enum class Kind { Message, Input, SaveFile };
        Kind kind = Kind::Message;
        MsgDlgType type = MsgDlgType::Custom;
        QString caption;
        // The message text, the input's prompt or the save dialog's filter.
        QString text;
        MsgDlgButtons buttons;
        MsgDlgBtn defaultButton = MsgDlgBtn::None;
        // Input: the value offered. Save file: the default suffix.
        QString value;
    };

    // Scripts the next answers, consumed in order by boxes, inputs and save-file questions.
    void answer(MsgDlgBtn button) { m_buttons.enqueue(button); }
    void answerInput(const QString& value) { m_inputs.enqueue(value); }
    void cancelInput() { m_inputs.enqueue(std::nullopt); }
    void answerSaveFile(const QString& path) { m_paths.enqueue(path); }

    const QList<Record>& records() const { return m_records; }
    // The texts of the message boxes shown, in order.
    QStringList texts() const;
    void clear() { m_records.clear(); }

    MsgDlgBtn message(const MessageRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;
    QString saveFileName(const SaveFileRequest& request) override;

private:
    QList<Record> m_records;
    QQueue<MsgDlgBtn> m_buttons;
    QQueue<std::optional<QString>> m_inputs;
    QQueue<QString> m_paths;
};

} // namespace brexa
