/*
 * Takes a key typed by the clerk and writes it into the service's "TspdNFSe" table. B_OKClick
 * checks the key with ChaveNFSeInformada, then reads and checks the libpq setting through
 * ConexaoEdocNFSe. aplicaChave then opens a connection of its own and runs SqlSetaChave, turning
 * the key into a protocol with ProtocoloChaveNFSe and today's date, and returns the rows changed.
 * Every failure throws ErroEdoc or Abort, so the dialog closes through TFilter::B_OKClick only
 * after a row changed.
 */
#include "TF_eDocSetaChaveNFSe.h"

#include "ErroEdoc.h"
#include "RegrasNFSe.h"

#include "DataModule_Library.h"
#include "base/Abort.h"
#include "dialogs/Messages.h"

#include <libpq-fe.h>

#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QVBoxLayout>

#include <memory>

namespace brexa::edoc_dialogs {

namespace {

// Letters typed in capitals.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    // The text is rewritten in place on each edit and always reported Acceptable, so the validator
    // never refuses a character; it only turns lower case into capitals.
    State validate(QString& texto, int&) const override {
        texto = texto.toUpper();
        return Acceptable;
    }
};

// Looks up texts marked with QT_TRANSLATE_NOOP under the dialog's context when an error is thrown,
// so the static members get the same translations as tr() in the dialog.
QString trChave(const char* texto) {
    return QCoreApplication::translate("brexa::edoc_dialogs::TF_eDocSetaChaveNFSe", texto);
}

} // namespace

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(const QString& cnpj, QWidget* parent) : TFilter(parent), m_cnpj(cnpj) {
    setObjectName(QStringLiteral("F_eDocSetaChaveNFSe"));
    setWindowTitle(tr("Informe Chave NFSe"));
    auto* rotuloChave = new QLabel(tr("Informe Chave Consultada na Prefeitura"), this);
    edChave = new QLineEdit(this);
    edChave->setObjectName(QStringLiteral("edChave"));
    // The validator is parented to the edit, so Qt deletes it together with the edit.
    edChave->setValidator(new Maiusculas(edChave));
    rotuloChave->setBuddy(edChave);
    auto* explicacao = new QLabel(
        tr("É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum motivo a "
           "prefeitura não retornou essa chave da nota que é composta por 8 letras separadas por um hifen, por "
           "exemplo: ABCD-XYZW"),
        this);
    explicacao->setWordWrap(true);
    auto* rotuloNFSe = new QLabel(tr("NFSe"), this);
    // Nothing in this file writes edNFSe; B_OKClick uses its text as the RPS number, and disabling
    // it keeps the clerk from changing that number.
    edNFSe = new QLineEdit(this);
    edNFSe->setObjectName(QStringLiteral("edNFSe"));
    edNFSe->setEnabled(false);
    edNFSe->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloChave, edChave, explicacao, rotuloNFSe, edNFSe})
        Corpo()->addWidget(w);
    resize(420, 240);
}

QString TF_eDocSetaChaveNFSe::SqlSetaChave() {
    return QStringLiteral(
        "UPDATE \"TspdNFSe\" SET nprotocolo = $1, dtautorizacao = CAST($2 AS date), nnota = $3,\n"
        "       codverificacao = NULL, situacao = 'ENVIADA'\n"
        " WHERE nrps = $3 AND cnpj = $4 AND situacao = 'REJEITADA'");
}

QString TF_eDocSetaChaveNFSe::ConexaoEdocNFSe() {
    const QString conexao = core::TDataModule_Library::installationSetting(QStringLiteral("EdocNFSe/Conexao"))
                                .toString()
                                .trimmed();
    if (conexao.isEmpty())
        throw edocs::ErroEdoc(trChave(QT_TRANSLATE_NOOP(
            "brexa::edoc_dialogs::TF_eDocSetaChaveNFSe",
            "A conexão com a base do Manager e-Doc ([EdocNFSe] Conexao) não está configurada.")));
    char* erro = nullptr;
    // PQconninfoParse returns null on text it cannot parse and may allocate the message, which
    // libpq requires to be freed with PQfreemem.
    PQconninfoOption* opcoes = PQconninfoParse(conexao.toUtf8().constData(), &erro);
    if (!opcoes) {
        if (erro) PQfreemem(erro);
        // The text itself is not repeated: it may hold what should not be shown.
        throw edocs::ErroEdoc(trChave(QT_TRANSLATE_NOOP("brexa::edoc_dialogs::TF_eDocSetaChaveNFSe",
                                                        "A conexão [EdocNFSe] Conexao não pôde ser lida.")));
    }
    bool senha = false;
    // The option array ends at an entry with a null keyword. A password counts only when its value
    // is non-empty, so "password=" alone passes.
    for (PQconninfoOption* o = opcoes; o->keyword; ++o)
        if (qstrcmp(o->keyword, "password") == 0 && o->val && *o->val) senha = true;
    // The options are freed before the check throws, so neither path leaks them.
    PQconninfoFree(opcoes);
    if (senha)
        throw edocs::ErroEdoc(trChave(QT_TRANSLATE_NOOP(
            "brexa::edoc_dialogs::TF_eDocSetaChaveNFSe",
            "A conexão [EdocNFSe] Conexao não pode trazer a senha: use o arquivo de senhas do PostgreSQL.")));
    return conexao;
}

int TF_eDocSetaChaveNFSe::aplicaChave(const QString& conexao, const QString& cnpj, const QString& numero,
                                      const QString& chave, const QDate& hoje) {
    // The unique_ptr calls PQfinish on every exit, the throws below included, so the connection
    // never outlives the call.
    std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(conexao.toUtf8().constData()), &PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw edocs::ErroEdoc(QString::fromUtf8(PQerrorMessage(c.get())).trimmed());
    // The order of v is the order of $1..$4 in SqlSetaChave; the byte arrays stay alive while p
    // points into them. $2 is ISO text, such as "2025-03-07", which the statement casts to date.
    const QByteArray v[] = {edocs::ProtocoloChaveNFSe(chave, hoje).toUtf8(),
                            hoje.toString(Qt::ISODate).toUtf8(), numero.trimmed().toUtf8(), cnpj.toUtf8()};
    const char* p[] = {v[0].constData(), v[1].constData(), v[2].constData(), v[3].constData()};
    std::unique_ptr<PGresult, decltype(&PQclear)> r(
        PQexecParams(c.get(), SqlSetaChave().toUtf8().constData(), 4, nullptr, p, nullptr, nullptr, 0), &PQclear);
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
        throw edocs::ErroEdoc(QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed());
    // For an UPDATE, PQcmdTuples gives the count of changed rows as text, such as "1", which
    // becomes the int returned.
    return QByteArray(PQcmdTuples(r.get())).toInt();
}

void TF_eDocSetaChaveNFSe::B_OKClick() {
    if (!edocs::ChaveNFSeInformada(edChave->text(), edNFSe->text())) {
        ShowMessage(tr("Informe a chave!"));
        throw Abort();
    }
    // The setting is read and checked only after the key passes, so an empty key never reaches the
    // connection.
    const int linhas = aplicaChave(ConexaoEdocNFSe(), m_cnpj, edNFSe->text(), edChave->text(), QDate::currentDate());
    if (linhas == 0) {
        // Nothing changed: the number is not rejected at the service for this company (or the key
        // was already applied). The dialog stays open.
        MessageDlg(tr("Nenhuma NFSe rejeitada com o número %1 foi encontrada no Manager e-Doc para esta "
                      "empresa: a chave não foi aplicada.")
                       .arg(edNFSe->text()),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    ShowMessage(tr("Ok, chave aplicada!"));
    // The base OK runs only after exactly the path where a row changed.
    TFilter::B_OKClick();
}

} // namespace brexa::edoc_dialogs
