#pragma once
// A private copy of the template database, a clerk's session on it and a Database ("Data_Base")
// bound to that session: where the database tests start from. Header only: link brexa_db.
#include "db/database.h"
#include "testdatabase.h"

#include <memory>

struct BoundFixture {
    brexa::test::TestDatabase m_tdb;
    PGconn* m_conn = nullptr;
    std::unique_ptr<brexa::db::Database> m_db;

    BoundFixture() = default;
    // A copy of a model database the test made (TestDatabase::modelo) instead of the template.
    explicit BoundFixture(const QString& modelo) : m_tdb(QStringLiteral("operador"), modelo) {}

    // Runs the fixture SQL as the superuser, then binds a new Database to a clerk's session.
    void bindAfter(const QString& fixtureSql) {
        m_tdb.exec(fixtureSql);
        m_conn = m_tdb.connect();
        m_db = std::make_unique<brexa::db::Database>();
        m_db->bind(m_conn);
    }
    void release() {
        m_db.reset();
        if (m_conn) PQfinish(m_conn);
        m_conn = nullptr;
    }
};
