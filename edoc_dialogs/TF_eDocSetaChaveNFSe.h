#pragma once
// The NFS-e key dialog: the clerk types the verification key the town hall shows for an RPS the
// service holds rejected (the town accepted it but returned no key); OK writes it into the
// service's own table "TspdNFSe" through a second connection, the only place the module writes
// into the service's database. That connection is the installation's setting
// [EdocNFSe] Conexao= of notasentrada.ini (libpq settings without a password: the password comes
// from libpq's own means, the password file or the environment).
#include "filtro/TFilter.h"

#include <QDate>
#include <QString>

class QLineEdit;

namespace brexa::edoc_dialogs {

class TF_eDocSetaChaveNFSe : public framework::TFilter {
    Q_OBJECT
public:
    // cnpj: the company whose rejected RPS the key may change.
    explicit TF_eDocSetaChaveNFSe(const QString& cnpj, QWidget* parent = nullptr);

    QLineEdit* edChave = nullptr;
    QLineEdit* edNFSe = nullptr;

    void B_OKClick() override;

    // The service's statement: a rejected RPS of this CNPJ and number only.
    static QString SqlSetaChave();
    // The setting's libpq text, checked: configured, readable, without a password.
    static QString ConexaoEdocNFSe();
    // Writes the key; the rows changed (0 or 1).
    static int aplicaChave(const QString& conexao, const QString& cnpj, const QString& numero,
                           const QString& chave, const QDate& hoje);

private:
    QString m_cnpj;
};

} // namespace brexa::edoc_dialogs
