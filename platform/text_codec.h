#pragma once

// The program keeps 8-bit text; Qt shows Unicode. Text is taken as UTF-8
// when it is valid UTF-8 and as Windows-1252 otherwise, so that every byte
// still shows as some character. Controls keep the bytes they were given,
// so text read back is exactly what was set.

#include <QString>

#include <string>

QString DecodeText(const std::string& bytes);
QString DecodeText(const char* bytes, std::size_t length);

// Text typed by the user, as UTF-8.
std::string EncodeText(const QString& text);
