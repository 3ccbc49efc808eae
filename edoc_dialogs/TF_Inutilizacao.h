#pragma once
// The voiding of number ranges through the e-document manager: NF-e and NFS-e ranges of the
// current company (TF_Inutilizacao_eDoc) and CT-e ranges of an emitting carrier
// (TF_Inutilizacao_CTe). One base holds the entry, the checks, the request through the manager's
// client, the judge of the answer and the record of the granted range with its protocol.
#include "ClienteManagerEdoc.h"
#include "ParametrosEdoc.h"
#include "RegrasDialogosEdoc.h"

#include "forms/TF_DetailGrid5.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace brexa::widgets {
class DBGrid;
}

namespace brexa::edoc_dialogs {

class TF_InutilizacaoBase : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_InutilizacaoBase(QWidget* parent = nullptr);
    ~TF_InutilizacaoBase() override;

    QLineEdit* edSerie = nullptr;
    QLineEdit* edNumeroInicial = nullptr;
    QLineEdit* edNumeroFinal = nullptr;
    QLineEdit* edMotivo = nullptr; // at most 60 characters, as the column is read
    widgets::DBGrid* cxGrid1DBTableView1 = nullptr;
    std::unique_ptr<db::Query> Q_Inutilizacoes;

    // The confirmation, then `inutiliza`. A clerk denied insert is refused.
    void B_GravaClick() override;
    // Checks the typed range and voids it. True when the range was voided (recorded or not).
    bool inutiliza();
    // The answer's judge: raises with the failure text.
    void validaException(const QString& retorno);
    // A granted answer: protocol, record, information box, list and entry afresh. When the
    // record fails the clerk is told the protocol and that the range is voided but not
    // recorded; the entry stays as typed.
    void validaRetornoInutilizacao(const QString& retorno);
    void setarProtocolo(const QString& numero) { m_protocolo = numero; }
    void setarRetorno(const QString& retorno) { m_retorno = retorno; }
    const QString& protocolo() const { return m_protocolo; }
    const QString& retorno() const { return m_retorno; }
    const QString& ServerURL() const { return m_serverURL; }
    edocs::ClienteManagerEdoc& cliente() { return m_cliente; }

protected:
    // What each kind adds.
    virtual bool cte() const = 0;
    virtual std::optional<qint64> emitente() const { return std::nullopt; }
    virtual QVariant empresa() const = 0;
    // Settings and tax number of the request; raises when there are none.
    struct Pedido {
        edocs::ParametrosEdoc parametros;
        QString cnpj;
        QString ano;
    };
    virtual Pedido lePedido(const QVariant& codigoEmpresa) = 0;
    virtual QString caminho() const = 0;
    virtual edocs::FormularioManager formulario(const Pedido& p, qint64 inicial, qint64 final_) const = 0;
    virtual std::optional<ProtocoloInutilizacao> leProtocolo(const QString& retorno) const = 0;
    // The insert of a granted range and what each kind binds beyond the range, the motive, the
    // company and the protocol.
    virtual QString sqlInsere() const = 0;
    virtual void completaInsercao(db::Query& q) const = 0;
    // Records the granted range (one statement, committed by itself).
    void grava(qint64 inicial, qint64 final_, const QString& protocolo);
    // The clerk's rights, read as the record editors read them.
    void leDireitos();
    virtual void atualizaGrid() = 0;
    void limpaEntrada();
    void montaEntrada(QWidget* extras);

    QString m_protocolo;
    QString m_retorno;
    QString m_serverURL;
    edocs::ClienteManagerEdoc m_cliente;

private:
    void EnviaInutilizacao(qint64 inicial, qint64 final_);
};

class TF_Inutilizacao_eDoc : public TF_InutilizacaoBase {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_eDoc(QWidget* parent = nullptr);

    QComboBox* cmbOperacao = nullptr;

    // 0 NF-e, any other value NFS-e; call before showing.
    void setarTipoInutilizacao(double notaServicoEletronica) { m_tipo = notaServicoEletronica; }
    void FormShow() override;

    static QString SqlInutilizacoes();
    static QString SqlInsere();
    static QString SqlPedido();

protected:
    bool cte() const override { return false; }
    QVariant empresa() const override;
    Pedido lePedido(const QVariant& codigoEmpresa) override;
    QString caminho() const override;
    edocs::FormularioManager formulario(const Pedido& p, qint64 inicial, qint64 final_) const override;
    std::optional<ProtocoloInutilizacao> leProtocolo(const QString& retorno) const override;
    QString sqlInsere() const override { return SqlInsere(); }
    void completaInsercao(db::Query& q) const override;
    void atualizaGrid() override;

private:
    double m_tipo = 0;
};

class TF_Inutilizacao_CTe : public TF_InutilizacaoBase {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_CTe(QWidget* parent = nullptr);

    QComboBox* DBLookupComboBox1 = nullptr; // the company
    QLineEdit* edtEmitente = nullptr;       // the emitter's entity code
    QToolButton* sbEmitente = nullptr;
    QLabel* lblEmitente = nullptr;

    void FormShow() override;
    void setarEmitenteDefault();
    void edtEmitenteExit();
    void sbEmitenteClick();
    void DBLookupComboBox1CloseUp();
    // The emitter chosen (its entity id); nothing when none.
    std::optional<qint64> idEmitente() const { return m_idEmitente; }
    qint64 emitenteDefault() const { return m_emitenteDefault; }

    static QString SqlInutilizacoes();
    static QString SqlInsere();
    static QString SqlPedido();
    static QString SqlEmpresas();
    static QString SqlEmitenteDefault();
    static QString SqlEmitentePorCodigo();

protected:
    bool cte() const override { return true; }
    std::optional<qint64> emitente() const override { return m_idEmitente; }
    QVariant empresa() const override;
    Pedido lePedido(const QVariant& codigoEmpresa) override;
    QString caminho() const override;
    edocs::FormularioManager formulario(const Pedido& p, qint64 inicial, qint64 final_) const override;
    std::optional<ProtocoloInutilizacao> leProtocolo(const QString& retorno) const override;
    QString sqlInsere() const override { return SqlInsere(); }
    void completaInsercao(db::Query& q) const override;
    void atualizaGrid() override;

private:
    std::optional<qint64> m_idEmitente;
    qint64 m_emitenteDefault = 0;
};

} // namespace brexa::edoc_dialogs
