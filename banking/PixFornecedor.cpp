// The payment-instruction editor's PIX keys (type, limit, typing, checks) on the Itaú, Bradesco
// CNAB 240, Sofisa and Banrisul tabs, and the supplier's bank data or PIX key written back into
// the supplier's record.
#include "TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "ChavePix.h"
#include "TF_Titulo_Pagar_Detalhe.h"
#include "U_BREXA.h"

#include "base/Abort.h"
#include "db/database.h"
#include "db/errors.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace brexa::banking {

using widgets::DBRadioGroup;

namespace {

// One row for each tab whose PIX key montaPix wires up: the radio group holding the key type, the
// key edit, and the page or panel that holds the edit.
struct AbaPix {
    const char* grupo;
    const char* chave;
    const char* pagina;
    bool limpaAoTrocar; // the Itaú tab empties the key when its type changes
};
// The handlers montaPix connects capture rows of this array by reference. That holds only because
// it is a namespace-scope array that outlives the form; a local copy would leave the lambdas
// dangling.
const AbaPix kAbasPix[] = {
    {"cxDBRG_itau_pix", "memoChave", "tbPIX", true},
    {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", "TabPix", false},
    {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", "tabSofisaPIX", false},
    {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", "pnlBanrisulPix", false},
};
// The Banrisul current-account page's supplier bank, unlocked only for the type "Dados Bancários".
const std::pair<const char*, const char*> kBancoFornecedorBanrisul[] = {
    {"edtBanrisulBancoFornecedor", "CODIGO_BANCO_FORNECEDOR"},
    {"edtBanrisulAgenciaFornecedor", "CODIGO_AGENCIA_FORNECEDOR"},
    {"edtBanrisulDigitoAgenciaFornecedor", "DIGITO_AGENCIA_FORNECEDOR"},
    {"edtBanrisulContaCorrenteFornecedor", "CONTA_CORRENTE_FORNECEDOR"},
    {"edtBanrisulDigitoContaCorrenteFornecedor", "DIGITO_CONTA_FORNECEDOR"}};

// What a phone or CPF/CNPJ key takes, and the "+55" of a phone.
class TeclasChave : public QObject {
public:
    // Parented to the key edit, so the filter is destroyed with it. The type group is read again
    // on every key, so a change of type applies at once.
    TeclasChave(QLineEdit* chave, DBRadioGroup* tipo) : QObject(chave), m_chave(chave), m_tipo(tipo) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const QString t = static_cast<QKeyEvent*>(e)->text();
        // Only a single printable character or a backspace (QChar 8) is checked. Arrows, shortcuts
        // and multi-character input reach the edit untouched.
        if (t.size() != 1 || (!t.at(0).isPrint() && t.at(0) != QChar(8))) return false;
        const int tipo = m_tipo->itemIndex();
        // Returning true consumes the key, so a character the chosen type refuses never reaches
        // the edit.
        if (!TeclaChavePixAceita(tipo, t.at(0))) return true;
        // The text may be rewritten before the key lands, for example to add the "+55" of a phone.
        // The cursor goes to the end so that the key the edit still receives, because false is
        // returned, is appended after the rewritten text.
        const QString antes = ChavePixAntesDaTecla(tipo, m_chave->text(), t.at(0));
        if (antes != m_chave->text()) {
            m_chave->setText(antes);
            m_chave->end(false);
        }
        return false;
    }

private:
    QLineEdit* m_chave;
    DBRadioGroup* m_tipo;
};

} // namespace

// Must run after the vocabulary radio groups exist, because grupo() below would otherwise return
// null. montaAbas calls it after building them. A page name missing from m_paginas falls back to
// findChild, which is how the Banrisul row finds pnlBanrisulPix, a panel that is not registered as
// a page. An edit that montaAbas already made (edt_Banrisul_chave_pix) is reused, not doubled.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaPix() {
    db::Query* ds = m_titulo.Q_Titulo_Modalidade;
    for (const AbaPix& a : kAbasPix) {
        QWidget* p = pagina(QString::fromLatin1(a.pagina));
        if (!p) p = findChild<QWidget*>(QString::fromLatin1(a.pagina));
        auto* chave = findChild<QLineEdit*>(QString::fromLatin1(a.chave));
        if (!chave) {
            chave = new widgets::DBEdit(ds, QStringLiteral("CHAVE_PIX"), p);
            chave->setObjectName(QString::fromLatin1(a.chave));
            // Relies on every page and panel having a layout, which montaAbas gives each of them.
            p->layout()->addWidget(chave);
        }
        DBRadioGroup* g = grupo(QString::fromLatin1(a.grupo));
        chave->installEventFilter(new TeclasChave(chave, g));
        // Leaving the edit validates the key against the type of this same tab.
        if (auto* l = widgets::FieldLink::of(chave))
            l->onExit = [this, &a](QWidget*) { chavePixExit(a.grupo, a.chave); };
        // Each type button sets the new length limit. On the Banrisul tab it also locks or unlocks
        // the supplier's bank fields.
        for (int i = 0; i < g->count(); ++i)
            connect(g->button(i), &QRadioButton::clicked, this, [this, &a] {
                guard([&] {
                    tipoChavePixChange(a.grupo, a.chave, a.limpaAoTrocar);
                    if (QLatin1String(a.grupo) == QLatin1String("ckb_Banrisul_tipo_chave_pix"))
                        ckb_Banrisul_tipo_chave_pixClick();
                });
            });
    }
    // Only Bradesco CNAB 240's PIX page gets the QR-code memo.
    if (QWidget* p = pagina(QStringLiteral("TabPix"))) {
        auto* qr = new widgets::DBMemo(ds, QStringLiteral("PIX_QRCODE"), p);
        qr->setObjectName(QStringLiteral("DBM_pix_qrcode"));
        p->layout()->addWidget(qr);
    }
    // The supplier bank edits and their search button are created here by name, so that
    // ckb_Banrisul_tipo_chave_pixClick can find them later.
    if (QWidget* p = pagina(QStringLiteral("tabBanrisulContaCorrente"))) {
        for (const auto& [nome, campo] : kBancoFornecedorBanrisul) {
            auto* e = new widgets::DBEdit(ds, QString::fromLatin1(campo), p);
            e->setObjectName(QString::fromLatin1(nome));
            p->layout()->addWidget(e);
        }
        auto* b = new QToolButton(p);
        b->setObjectName(QStringLiteral("btnBanrisulBancoFornecedor"));
        b->setText(QStringLiteral("..."));
        b->setToolTip(tr("Pesquisa Banco"));
        p->layout()->addWidget(b);
    }
    // The button itself is made in monta(). Only its click is connected here.
    connect(B_AtualizaCadForn, &QToolButton::clicked, this,
            [this] { guard([this] { B_AtualizaCadFornClick(); }); });
}

// With no type chosen, itemIndex() is -1 and LimiteChavePix decides the limit for that case. The
// key is cleared only while the row is being edited, so browsing writes nothing into the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::tipoChavePixChange(const char* nomeGrupo, const char* nomeChave,
                                                            bool limpa) {
    auto* chave = findChild<QLineEdit*>(QString::fromLatin1(nomeChave));
    chave->setMaxLength(LimiteChavePix(grupo(QString::fromLatin1(nomeGrupo))->itemIndex()));
    if (limpa && editando()) MainTable->fieldByName(QStringLiteral("CHAVE_PIX")).clear();
}

// Validates the row's CHAVE_PIX value, not the text of the edit. A refused key shows its message
// and throws Abort, which ends the exit handler.
void TF_Titulo_Pagar_Detalhe_Modalidade::chavePixExit(const char* nomeGrupo, const char* nomeChave) {
    Q_UNUSED(nomeChave);
    const int tipo = grupo(QString::fromLatin1(nomeGrupo))->itemIndex();
    db::Field& f = MainTable->fieldByName(QStringLiteral("CHAVE_PIX"));
    if (const auto r = VerificaChavePix(tipo, f.asString())) {
        MessageDlg(r->mensagem, MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    // Every key is kept in capitals, e-mails too.
    const QString maiusculas = f.asString().toUpper();
    // Written back only when uppercasing changes something and the row is being edited, so an
    // unchanged key or a browsed row is not marked as modified.
    if (maiusculas != f.asString() && editando()) f.setAsString(maiusculas);
}

// Always checks against the Bradesco CNAB 240 type group, whichever tab is showing. B_GravaClick
// and B_AtualizaCadFornClick both rely on this.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit() {
    chavePixExit("cxDBRG_tipo_chave_pix", "DBM_chave_pix");
}

// Example: with the group enabled, index 2 gives habilita false and the bank fields are locked.
// Index 4 or above, no choice (-1), or a disabled group gives true and unlocks them.
void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick() {
    DBRadioGroup* g = grupo(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    const bool habilita = !g->isEnabled() || g->itemIndex() >= 4 || g->itemIndex() < 0;
    for (const auto& [nome, campo] : kBancoFornecedorBanrisul) {
        Q_UNUSED(campo);
        core::HabilitaEdicaoCampo(findChild<QWidget*>(QString::fromLatin1(nome)), habilita);
    }
    if (auto* b = findChild<QToolButton*>(QStringLiteral("btnBanrisulBancoFornecedor")))
        b->setEnabled(habilita);
}

namespace {
// Runs one statement on the "Data_Base" connection, with binds filling its parameters from the
// form.
void executaUnidade(const QString& sql, const std::function<void(db::Query&)>& binds) {
    core::ExecutaGravando(*db::Database::find(QStringLiteral("Data_Base")), sql, binds);
}
} // namespace

// After a Yes, bank codes 41, 237, 341 and 637 with modality "45" or "47" write the supplier's PIX
// key. Every other case writes the bank account. Example: bank 237 with "47" takes the PIX branch;
// bank 1 with "45" takes the account branch.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick() {
    if (MessageDlg(tr("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                      "cadastro do "
                      "fornecedor?"),
                   MsgDlgType::Information, MsgDlgBtn::Yes | MsgDlgBtn::No) != MsgDlgBtn::Yes)
        return;
    const auto naoAtualizou = [] {
        MessageDlg(tr("Não foi possível atualizar os dados no cad. do forncedor!"), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
    };
    const int banco = int(MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger());
    const QString mod = modalidade();
    try {
        if ((banco == 41 || banco == 237 || banco == 341 || banco == 637) && (mod == u"45" || mod == u"47")) {
            // The key is validated before it is written. A refused key throws Abort, which the
            // handler below turns into the failure message.
            DBM_chave_pixExit();
            executaUnidade(
                QStringLiteral("UPDATE /*PRG #6018 */ BREXA_MAT.FORNECEDOR SET TIPO_CHAVE = :TIPO_CHAVE, "
                               "CHAVE_PIX = :CHAVE_PIX WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
                [this](db::Query& q) {
                    q.paramByName(QStringLiteral("TIPO_CHAVE"))
                        .setValue(MainTable->fieldByName(QStringLiteral("TIPO_CHAVE")).asString());
                    q.paramByName(QStringLiteral("CHAVE_PIX"))
                        .setValue(MainTable->fieldByName(QStringLiteral("CHAVE_PIX")).asString());
                    q.paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
                        .setValue(campoTitulo("CODIGO_FORNECEDOR"));
                });
        } else {
            AtualizaContaFornecedor();
        }
    } catch (const Abort&) {
        naoAtualizou();
        throw;
    } catch (const db::DatabaseError& e) {
        naoAtualizou();
        // A lost session is told as such (the server's own text is English and says nothing of
        // the supplier); any other refusal of the server ends here.
        if (e.isConnectionLost())
            throw db::DatabaseError(
                tr("A conexão com o banco de dados foi perdida; o cadastro do fornecedor não foi "
                   "atualizado."),
                e.sqlState(), e.message());
        // Any other server refusal ends as a plain Abort after the message.
        throw Abort();
    }
}

// Binds the raw values of the five instruction columns, not their text, against the title's
// supplier. The confirmation appears only after the statement has run; the PIX branch above shows
// none.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor() {
    executaUnidade(
        QStringLiteral("UPDATE /*PRG #6018 */ BREXA_MAT.FORNECEDOR SET CODIGO_BANCO = :CODIGO_BANCO, "
                       "CODIGO_AGENCIA = :CODIGO_AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA, "
                       "CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE, DIGITO_CONTA_CORRENTE = :DIGITO_CONTA "
                       "WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
        [this](db::Query& q) {
            const auto campo = [this](const char* n) {
                return MainTable->fieldByName(QString::fromLatin1(n)).value();
            };
            q.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(campo("CODIGO_BANCO_FORNECEDOR"));
            q.paramByName(QStringLiteral("CODIGO_AGENCIA")).setValue(campo("CODIGO_AGENCIA_FORNECEDOR"));
            q.paramByName(QStringLiteral("DIGITO_AGENCIA")).setValue(campo("DIGITO_AGENCIA_FORNECEDOR"));
            q.paramByName(QStringLiteral("CONTA_CORRENTE")).setValue(campo("CONTA_CORRENTE_FORNECEDOR"));
            q.paramByName(QStringLiteral("DIGITO_CONTA")).setValue(campo("DIGITO_CONTA_FORNECEDOR"));
            q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(campoTitulo("CODIGO_FORNECEDOR"));
        });
    MessageDlg(tr("Dados atualizados!"), MsgDlgType::Warning, MsgDlgBtn::OK);
}

} // namespace brexa::banking
