#pragma once

#include "resources/windows/projects/project_form.h"

#include <exception>

/// The concerns of the project form, each in a file of its own. project_form.cpp puts them together.
namespace stkbas::projects {

using ProjectProcedure = FormProcedure<ProjectForm>;

/// Whether other tables name the project in the buffer.
bool isInUse();

/// The tab "Project Financing" and the check box that brings it up.
class Financing {
public:
    explicit Financing(ProjectProcedure& form);

    /// On OK: a financed project needs its terms, and any other loses them.
    Level requireOrClearTerms();
    void followProjectEnd();

private:
    void namesAccounts();
    void open();
    void show();
    void switchOnOrOff();
    void switchPeriod();
    void readCreditLeft();
    Level limitAmount();

    ProjectProcedure& form_;
    ProjectFinancingTab& w;
    bool offered_ = false;
    /// Of the loan account that was taken last.
    Decimal creditLeft_;
};

/// What is written with a project: its own location and cost centre, their blocking, and the audit line.
class Saving {
public:
    explicit Saving(ProjectProcedure& form);

private:
    bool idIsNew() const;
    bool closesOwnLocation() const;
    void confirmClosing();
    void logClosing();

    ProjectProcedure& form_;
    /// Kept until the transaction has ended and it can be shown.
    std::exception_ptr logFailure_;
};

/// Guards the delete of a project, and carries it over to the project's own location and cost centre.
void deletesWithLocation(ProjectProcedure& form);

/// Gives the ten extra fields their captions and rules, and adds their checks to the form's.
void hasExtraFields(ProjectProcedure& form);

} // namespace stkbas::projects
