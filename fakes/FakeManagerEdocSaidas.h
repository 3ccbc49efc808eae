#pragma once
// The output side of the fake e-document manager: cancellations per key (accepted with a
// protocol, refused with a status code and reason, or answered short), the query of a cancelled
// note and of its cancellation XML, e-mails recorded as decoded fields, the certificate's expiry
// date, the DANFE unit flag, and printing: printer mode records the decoded printer, PDF mode
// answers an address of the fake that serves the PDF (or fails the download).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

namespace brexa::fakes {

class SaidasFake {
public:
    struct Recusa {
        QString codigo;
        QString motivo;
    };
    // Keys whose cancellation is refused; keys answered with a line short of its fields.
    QHash<QString, Recusa> recusas;
    QSet<QString> respostasCurtas;
    // The expiry answer of GETVENCIMENTOCERTIFICADO (as sent: empty, a date, anything).
    QString vencimentoCertificado;
    // Keys whose PDF download fails (404).
    QSet<QString> falhasDownload;

    struct Cancelamento {
        QString chave;
        QString justificativa;
        QString cnpj;
        QString grupo;
        QString protocolo;
        QString data;
    };
    QList<Cancelamento> cancelamentos;       // accepted ones
    QList<Cancelamento> cancelamentosCTe;    // accepted CT-e ones (`data` holds the fuso sent)
    // NFS-e cancellations: each request's decoded fields; the RPS numbers refused (by `recusas`,
    // keyed by the number) answer their code and reason, the others "|101|…".
    QList<QHash<QString, QString>> cancelamentosNFSe;
    // Each e-mail request's fields, read from the one-line form as the manager reads it.
    QList<QHash<QString, QString>> emails;
    QList<QHash<QString, QString>> emailsCTe;
    QHash<QString, QByteArray> xmlsCTe;       // the CT-e XML per key (UTF-8)
    QStringList consultasXmlCTe;              // decoded queries of the CT-e XML requests
    QHash<QString, QByteArray> xmlsNFSe;      // the NFS-e XML per number, served at a download address
    // The NFS-e key per number: the export answers {base}/files/<key>.xml (the number when none).
    QHash<QString, QString> chavesNFSe;
    QList<QHash<QString, QString>> exportacoesNFSe; // each export request's decoded fields
    // The download address the export answers ("{base}" the fake's own); empty: the fake's.
    QByteArray enderecoExportacaoNFSe;
    QStringList impressoras;                  // decoded printer of each printer-mode request
    QStringList pdfsPedidos;                  // keys asked in PDF mode
    QStringList unidadesTributadas;           // flags sent
    QStringList pedidosCertificado;           // decoded queries of the expiry request

    // A cancelled note's query line (fields as asked), or nullopt when the key is not one of ours.
    bool trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
               const QByteArray& corpo, const QString& delimitador, const QByteArray& base, int* status,
               QByteArray* tipo, QByteArray* resposta);

private:
    int m_protocolo = 0;
};

} // namespace brexa::fakes
