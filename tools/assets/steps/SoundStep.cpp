/*
 * Turns each score found below the sounds folder into one build job, which renders the score and
 * writes its sound files.
 */
#include "assets/sound/Recording.h"
#include "assets/sound/Score.h"
#include "assets/steps/Steps.h"

namespace assets {

void addSounds(const Sources& sources, Builder& builder) {
    // The instruments are code, so a change to that code makes the sounds again too.
    std::string synthesizer;
    for (const Path& file : filesBelow(sources.folder / "../tools/assets/sound", ".cpp")) synthesizer += readFile(file);

    for (const Path& file : filesBelow(sources.folder / "sounds", ".score")) {
        const std::string text = readFile(file);
        for (const Score& score : parseScores(text, file.string())) {
            // The text is the whole file's, so an edit to one score touches the jobs of its
            // neighbours too. The job holds its own copy of the score, as the parsed list ends
            // with this loop.
            builder.add({file, score.files, text + synthesizer, [score](const auto& outputs) {
                             const Recording recording = record(score);
                             // Any extension but .wav gets MP3 bytes.
                             for (const Path& output : outputs)
                                 writeFile(output, output.extension() == ".wav" ? toWav(recording) : toMp3(recording));
                         }});
        }
    }
}

}  // namespace assets
