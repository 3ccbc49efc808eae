#pragma once
#include <QString>

namespace brexa::db {

// Data types of fields and parameters.
enum class FieldType {
    Unknown,
    String,    // varchar and other short text; size = declared length
    FixedChar, // char(n): the server pads with blanks
    SmallInt,
    Integer,
    LargeInt,
    Boolean,
    Float,
    Currency,
    Date,
    Time,
    DateTime,
    Memo, // unbounded text
    Blob, // bytes
};

QString fieldTypeName(FieldType t);
bool isTextType(FieldType t);
bool isIntegerType(FieldType t);
bool isNumericType(FieldType t);
bool isBlobType(FieldType t); // memo and blob: tracked by a changed flag

} // namespace brexa::db
