#pragma once
// The print data of one incoming invoice, completed before the configured print routine runs:
// the client, the rural property and the carrier. The dialog reads the invoice by its key and
// saves what the clerk completed through the record editor's save (only the columns changed,
// never over another clerk's change); a failing save keeps it open. The browser's print command
// reaches it through telasNotaEntrada().parametrosImpressao.
#include "filtro/TFilter.h"

#include "db/query.h"

#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;

namespace brexa::invoices {

class TF_Nota_Entrada_Impressao : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Impressao(double sequencialNota, QWidget* parent = nullptr);
    ~TF_Nota_Entrada_Impressao() override;

    void FormShow();
    void B_OKClick() override;
    void B_CancelaClick() override;
    void b_ClienteClick();
    void DBEdit1Exit();
    void b_propriedadeClick();
    void Edit_PropriedadeExit();
    void b_transportadoraClick();
    void DBEdit2Exit();

    // What the print routine reads: the chosen property and the print type ("G" or "I").
    double propriedadeEscolhida = 0;
    QString tipoImpressao;

    db::Query* Q_Nota = nullptr;
    QLineEdit* Edit_Propriedade = nullptr;
    QLabel *Lb_Propriedade = nullptr, *Lb_Transportadora = nullptr;
    QWidget* controle(const QString& nome) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void pesquisaCampo(const char* edit, const char* texto);
    QString m_metodo;
    db::UpdateSQL m_upd;
};

// The browser's print parameters: true when the clerk confirmed and the data was saved.
bool ParametrosImpressaoNota(double sequencialNota);

} // namespace brexa::invoices
