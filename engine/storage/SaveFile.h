#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The database behind a `KeyValueStore`: "save.db" in a folder that one process at a time may use.
class SaveFile {
public:
    using Value = KeyValueStore::Value;
    using Rows = std::vector<std::pair<std::string, Value>>;

    struct Contents {
        Rows rows;
        bool wasDamaged = false;
    };

    explicit SaveFile(std::filesystem::path folder);
    ~SaveFile();

    /// Takes the folder for as long as this object lives. False when another process has it.
    bool lock();
    /// Opens the database and reads all of it. A damaged one is renamed to "damaged-N.db" and replaced.
    Contents load();
    bool isWritable() const { return put_ != nullptr; }

    /// One transaction. `end` says whether all of it was written; otherwise none of it was.
    void begin();
    void put(std::string_view key, Value value);
    bool end();

    /// Moves the write-ahead log into the database and syncs it.
    bool checkpoint();

    const std::string& lastError() const { return lastError_; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    // These return SQLite's result codes.
    int openForWriting(Rows& rows);
    int openForReading(Rows& rows);
    int connect(const std::string& name, int flags);
    int checkIntegrity();
    int readRows(Rows& rows);
    int prepare(const char* sql, Statement& statement);
    int noted(int result);

    bool run(const Statement& statement);
    void disconnect();
    bool moveAside();

    std::filesystem::path folder_;
    int folderLock_ = -1;
    std::unique_ptr<sqlite3, Closer> database_;
    Statement begin_, put_, commit_;
    bool transactionSound_ = false;
    std::string lastError_;
};

}  // namespace engine
