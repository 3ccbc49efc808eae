#pragma once
// The notification sender. The module never sends e-mail itself: it queues each notification as
// a row of BREXA.NOTIFICACAO (enviado 0) with its attached files as rows of
// BREXA.NOTIFICACAO_ANEXO, and a process outside the module sends them. Subject and message may
// hold tags ("<LISTA_ANEXO>") replaced per recipient entity before the row is written.
//
// Programmatic road: create the form without showing it, build TNotificacoes with their
// TEntidade tags and TAnexo files, call notificar. Interactive road: gerenciarNotificacoes, then
// show the form; the clerk picks sender, subject, message, recipients and files and sends.
#include "forms/TF_Single_Form.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QTreeWidget;

namespace brexa::db {
class Params;
class Query;
class UpdateSQL;
} // namespace brexa::db

namespace brexa::widgets {
class DataSetModel;
}

namespace brexa::framework {

// A list of objects by name, in the order added; names are found without regard to case.
// Objects are shared, so one file or entity may go with several notifications and is freed once.
template <class T> class ListaTexto {
public:
    struct Item {
        QString texto;
        std::shared_ptr<T> objeto;
    };
    int count() const { return int(m_itens.size()); }
    bool isEmpty() const { return m_itens.empty(); }
    const Item& at(int i) const { return m_itens.at(i); }
    std::shared_ptr<T> objeto(int i) const { return m_itens.at(i).objeto; }
    void add(const QString& texto, std::shared_ptr<T> objeto) {
        m_itens.push_back({texto, std::move(objeto)});
    }
    int indexOf(const QString& texto) const {
        for (std::size_t i = 0; i < m_itens.size(); ++i)
            if (m_itens[i].texto.compare(texto, Qt::CaseInsensitive) == 0) return int(i);
        return -1;
    }
    void removeAt(int i) { m_itens.erase(m_itens.begin() + i); }
    void clear() { m_itens.clear(); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

private:
    std::vector<Item> m_itens;
};

// A tag text ("<LISTA_ANEXO>") and what replaces it.
struct TTag {
    QVariant variavel;
    QVariant valor;
};

// The recipient entity of a notification and its tags.
class TEntidade {
public:
    QVariant idEntidade;
    ListaTexto<TTag> ListaTags;
    // Adds the tag under its text (a repeated one is added again). Always false.
    bool adicionarTag(std::shared_ptr<TTag> tag);
    bool adicionarTag(const QVariant& variavel, const QVariant& valor);
};

// One attached file. idEntidade 0 or empty: it goes with every entity's notification.
struct TAnexo {
    QVariant nomeArquivo;
    QVariant caminhoArquivo;
    QVariant tamanhoArquivo; // the size as shown
    QVariant idEntidade;
};

class TNotificacoes {
public:
    QVariant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    ListaTexto<TAnexo> ListaAnexos;
    std::shared_ptr<TEntidade> Entidade = std::make_shared<TEntidade>();
};

using ListaNotificacoes = ListaTexto<TNotificacoes>;
using ListaEntidades = ListaTexto<TEntidade>;

class TF_Notify : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Notify(QWidget* parent = nullptr);
    ~TF_Notify() override;

    QToolButton* btnEnviar = nullptr;
    QWidget* pnlRemetente = nullptr;
    QLabel* lblRemetente = nullptr;
    QComboBox* cmbRemetente = nullptr;
    QWidget* pnlDados = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edtAssunto = nullptr;
    QToolButton* btnLocalizarAssunto = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* meMensagens = nullptr;
    QGroupBox* grbDestinatario = nullptr;
    QTableView* grdDestinatario = nullptr;
    QToolButton* btnEmailDestinatario = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    QWidget* pnlAnexo = nullptr;
    QLabel* lblAnexo = nullptr;
    QToolButton* btnAnexarArquivo = nullptr;
    QToolButton* btnRemoverAnexo = nullptr;
    QTreeWidget* lvAnexos = nullptr;

    db::Query* qryDestinatario = nullptr;
    db::Query* qryRemetente = nullptr;
    db::Query* qryEntidade = nullptr;
    db::Query* qryInserirEmailEntidade = nullptr;
    db::Query* qryLocalizaEmailEntidade = nullptr;

    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    std::unique_ptr<ListaNotificacoes> listaNotificacoes;
    ListaTexto<TAnexo> listaAnexos;
    std::shared_ptr<ListaEntidades> ListaEntidades_;

    // The file question of "Anexar Arquivo" (an existing file's path, or empty).
    std::function<QString()> escolheArquivo;
    // The global search the sender's address and canned-text buttons open: the caller's SELECT,
    // the 1-based column to answer; nothing when the clerk cancelled. The global search dialog
    // unless replaced.
    static std::function<std::optional<QVariant>(const QString& sql, int campoResultado)>& Pesquisa();

    // Writes each notification's rows, all of one notification together or none of them, inside
    // the caller's transaction when one is open (never committing the caller's work). Each
    // failure is shown and the next notification is tried. True when every notification was
    // written; `gravadas` receives the keys of those that were.
    bool notificar(const ListaNotificacoes& pListaNotificacoes, QStringList* gravadas = nullptr);
    // The statement that queues one notification with `anexos` files, alone or after a caller's
    // own WITH parts (`antes`: "a AS (...), b AS (...)"), so the caller's rows and the
    // notification are one unit. Its parameters come from ParametrosNotificacao.
    static QString SqlNotificacao(int anexos, const QString& antes = QString());
    // The files that go with the notification, in order; its <LISTA_ANEXO> tag takes their names.
    static std::vector<const TAnexo*> AnexosQueVao(const TNotificacoes& n);
    // The parameters of SqlNotificacao: the notification's texts (its tags replaced) and the
    // contents of its files, in the order of `anexos`.
    static void ParametrosNotificacao(const TNotificacoes& n, const std::vector<const TAnexo*>& anexos,
                                      const std::vector<QByteArray>& conteudos, db::Params& p);
    // The file's size as shown ("1,5 Kb"), "-1 bytes" when it does not exist.
    static QString getTamanhoArquivoFormatado(const QString& Caminho);
    static qint64 TamanhoArquivoBytes(const QString& arquivo);
    static QString FormataTamanhoArquivo(qint64 bytes);
    // Every tag's text, without regard to case, replaced by its value, tag after tag.
    static QString SubstituiVariavelMensagem(const ListaTexto<TTag>& ListaTags,
                                             const QString& mensagemOriginal);

    // Interactive road.
    void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela,
                               std::shared_ptr<ListaEntidades> ListaEntidade, double vCodigoEmpresa,
                               bool vExibiListaAnexos);
    void alimentarGridDestinatario(const ListaEntidades& ListaEntidade);
    void alimentarListaNotificacoes();
    bool validarListaDeEmail(const ListaNotificacoes& pListaNotificacoes);
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(const QString& arquivo);
    static bool EmailValido(const QString& email);
    void RegistraEmailsEntidade(const ListaNotificacoes& lista);
    bool ExisteDestinatarioSelecionado();

    void FormShow() override;
    virtual void btnEnviarClick();
    virtual void btnLocalizarAssuntoClick();
    virtual void btnEmailDestinatarioClick();
    virtual void btnAnexarArquivoClick();
    virtual void btnRemoverAnexoClick();
    virtual void lvAnexosDblClick();
    virtual void b_SelecionarTodosClick();
    virtual void b_DesmarcarTodosClick();
    virtual void b_InverterSelecaoClick();

    // The statements of the two searches, as the search dialog receives them.
    QString sqlEmailsDaEntidade(qint64 codigoCliente) const;
    QString sqlAutoTexto() const;

private:
    void marcaTodos(int como); // 1, 0, or -1 to invert
    std::unique_ptr<db::UpdateSQL> m_updDestinatario;
    widgets::DataSetModel* m_modelo = nullptr;
};

// Opens a file the clerk chose through the shell service, as a copy under its bare name in a
// private temporary folder of the session; false when it could not be copied or opened.
bool AbreCopiaPrivada(const QString& arquivo);

} // namespace brexa::framework
