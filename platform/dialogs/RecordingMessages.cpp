#include "dialogs/RecordingMessages.h"

namespace brexa {

QStringList RecordingMessageService::texts() const {
    QStringList textos;
    for (const Record& r : m_records)
        if (r.kind == Record::Kind::Message) textos.append(r.text);
    return textos;
}

MsgDlgBtn RecordingMessageService::message(const MessageRequest& request) {
    m_records.append({Record::Kind::Message,
                      request.type,
                      request.caption,
                      request.text,
                      request.buttons,
                      request.defaultButton,
                      {}});
    if (!m_buttons.isEmpty()) return m_buttons.dequeue();
    return request.escapeButton;
}

std::optional<QString> RecordingMessageService::input(const InputRequest& request) {
    m_records.append({Record::Kind::Input,
                      MsgDlgType::Custom,
                      request.caption,
                      request.prompt,
                      {},
                      MsgDlgBtn::None,
                      request.value});
    if (!m_inputs.isEmpty()) return m_inputs.dequeue();
    return std::nullopt;
}

QString RecordingMessageService::saveFileName(const SaveFileRequest& request) {
    m_records.append({Record::Kind::SaveFile,
                      MsgDlgType::Custom,
                      request.caption,
                      request.filter,
                      {},
                      MsgDlgBtn::None,
                      request.defaultSuffix});
    if (!m_paths.isEmpty()) return m_paths.dequeue();
    return {};
}

} // namespace brexa
