package princesscare;

import static princesscare.Probe.expect;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.FutureTask;

/** Plays the real library from launch to exit. With no screen, each dialog takes its "yes" for granted. */
final class GameTest {
    public static void main(String[] args) throws Exception {
        Path save = Files.createTempDirectory("princess’s save ");
        try {
            Thread player = new Thread(GameTest::play);
            player.setDaemon(true);
            player.start();
            expect(0, Main.play("--save", save.toString()));
            // A new player's coins, the smallest pack and two videos.
            expect(500 + 3000 + 2 * 100, Probe.savedCoins(save.toString()));
        } finally {
            for (File file : save.toFile().listFiles()) file.delete();
            Files.delete(save);
        }
    }

    private static void play() {
        try {
            inAStep(() -> {
                PubShareService.didPurchaseSuccess("kvtbloom.coin1");
                PubShareService.didPurchaseSuccess(null);
                PubShareService.productPurchaseSucceeded(null);
                PubShareService.showWarnVideo();
                PubShareService.removeWarnVideo();
                PubShareService.pictureDidSave(1);
                PubShareService.changeTotalMoney(1);
                expect("", Probe.callEveryService());
            });
            for (Thread thread : Thread.getAllStackTraces().keySet()) {
                if (thread.getName().equals(Dialogs.THREAD_NAME)) thread.join();
            }
            Engine.post(() -> {
                throw new IllegalStateException("this must not end the game");
            });
            // The videos' reports are queued by now; the rewards follow a step later.
            for (int i = 0; i < 5; i++) inAStep(() -> {});
            inAStep(Probe::pressBack);
        } catch (Exception e) {
            e.printStackTrace();
            Runtime.getRuntime().halt(1);
        }
    }

    private static void inAStep(Runnable call) throws Exception {
        FutureTask<Void> task = new FutureTask<>(call, null);
        Engine.post(task);
        task.get();
        Thread.sleep(20);
    }
}
