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
    Float, // a double: real and double precision columns, and screens' own sums
    Currency,
    Date,
    Time,
    DateTime, // timestamp (a wall clock, see wallclock.h) or, of a zoned column, an instant
    Memo,     // unbounded text
    Blob,     // bytes
    Decimal,  // exact number (numeric with a scale, or without a declared size): see decimal.h
};

QString fieldTypeName(FieldType t);
bool isTextType(FieldType t);
bool isIntegerType(FieldType t);
bool isNumericType(FieldType t);
bool isBlobType(FieldType t); // memo and blob: tracked by a changed flag

} // namespace brexa::db
