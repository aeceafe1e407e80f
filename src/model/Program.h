#pragma once

#include "model/ProgramBlock.h"
#include "model/RunSteps.h"

#include <optional>
#include <string>
#include <vector>

// A variable of a program, by its canonical name (a picture in another
// language shows some of them by another word).
struct ProgramVariable {
    enum class Kind {
        Integer,   // an index or a counter: i, k
        ItemCount, // n, how many numbers the run sorts; the program only reads it
        Held,      // pp, the value held aside in its own cell
        Flag,      // a boolean: zmena
        Array,     // p[1..n]
    };
    std::string name;
    Kind kind = Kind::Integer;

    friend bool operator==(const ProgramVariable&, const ProgramVariable&) = default;
};

// A line of the program's listing: the indent in spaces, then the text. A
// `{n}` or `{n-1}` in the text is drawn as the number it comes to.
struct ListingLine {
    int indent = 0;
    std::string text;

    friend bool operator==(const ListingLine&, const ListingLine&) = default;
};

// One block's text and one listing line changed together: a planted fault, or
// a pupil's change of the program.
struct ProgramEdit {
    int block = 0;
    std::string blockText;
    int listingLine = 0;
    ListingLine line;

    friend bool operator==(const ProgramEdit&, const ProgramEdit&) = default;
};

// A fault a teacher can plant in a program: a small, realistic slip in one
// block and its listing line, with a short name for the teacher's choice and
// the explanation a pupil reads once the block is found.
struct PlantedFault {
    ProgramEdit edit;
    ProgramWords name;
    ProgramWords explanation;

    friend bool operator==(const PlantedFault&, const PlantedFault&) = default;
};

// A program as the chart draws it and the run executes it: the chart is the
// program. Blocks and listing lines are numbered from 1.
struct Program {
    ProgramWords name;
    std::vector<ProgramVariable> variables;
    std::vector<ProgramBlock> blocks;
    std::vector<ListingLine> listing;
    // The lines the steps after the end block mark, one step each: a line
    // past the listing clears the mark. One more step ends the run.
    std::vector<int> closingMarks;
    // The faults a teacher can plant, numbered from 1 for the command line.
    std::vector<PlantedFault> faults;

    int blockCount() const { return static_cast<int>(blocks.size()); }
    const ProgramBlock& block(int number) const { return blocks[std::size_t(number - 1)]; }
    // The block step `step` highlights and the listing line it marks: block k
    // is step k, the closing steps follow it; none for a step past them.
    std::optional<RunSteps::StepView> stepView(int step) const;
    // The number of the variable called `name`, from 0; -1 for none.
    int variableIndex(const std::string& name) const;
    // The program with the edit made; an edit naming no block or line changes
    // nothing of it.
    Program edited(const ProgramEdit& edit) const;

    friend bool operator==(const Program&, const Program&) = default;
};
