#pragma once

#include <QString>

// File permissions as an ordinary user meets them, also where the tests
// run as root (which no permission stops): root's thread then takes an
// unprivileged file-system user for a while, and the files the test made
// for that while are handed to that user first.

// Hands a file or folder the test made to the user that AsOrdinaryUser acts
// as; a test that does not run as root keeps it as its own.
void GiveToOrdinaryUser(const QString &path);

// For its lifetime, file operations of the calling thread meet permissions
// as an ordinary user does.
class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

    // False when root could not give up its privileges: permissions are
    // then not enforced, and the test has to be skipped.
    bool Holds() const { return m_holds; }

private:
    bool m_switched = false;
    bool m_holds = true;
};
